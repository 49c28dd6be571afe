// The before-play panel that covers a newly entered room until its start button starts the music, and
// the invisible hotspot the art places wherever a tap target needs no picture.
#pragma once
#include "rt/display.hpp"

class RoomBody;

class BeforePlayPanel : public rt::Clip {
 public:
  BeforePlayPanel();
  void startPlaySet();
  void addEventStartBtnRemoveSet(rt::Event& e);
  void startBtnClick(rt::Event& e);

  RoomBody* root_mc = nullptr;
};

/// A 480 x 490 rectangle at opacity 0: it still takes taps, and is itself their target.
class HotspotButton : public rt::Clip {
 public:
  HotspotButton();
};
