// The data screen and the three scene transitions: clips that play over a screen change and call the
// main content clip, their parent, back on their last frame.
#pragma once
#include "rt/display.hpp"

class MainContent;

class DataScreen : public rt::Clip {
 public:
  static constexpr int LAST_FRAME = 20;
  DataScreen();
  void goTitleCheck();
  MainContent* root_mc = nullptr;
};

class SceneInTransition : public rt::Clip {
 public:
  static constexpr int LAST_FRAME = 22;
  SceneInTransition();
};

class SceneOutTransition : public rt::Clip {
 public:
  static constexpr int LAST_FRAME = 31;
  SceneOutTransition();
};

class RoomChangeTransition : public rt::Clip {
 public:
  static constexpr int LAST_FRAME = 2;
  RoomChangeTransition();
};
