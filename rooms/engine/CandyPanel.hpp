// The candy panel: the room's five candy slots, the candy-key making animation after the fifth, and the
// key the player takes from it.
#pragma once
#include "rt/display.hpp"

class RoomBody;

class CandyPanel : public rt::Clip {
 public:
  static constexpr int CANDY_MAX = 5;
  static constexpr int KEY_FRAME = 92;  // the key can be taken from here on

  CandyPanel();
  void startSystemCandySet();
  void candyViewSet();
  void candyGetCheck(int n);
  bool checkerAllCandyGet() const;
  void candyKeyMakingSound01Set();
  void candyKeyMakingSound02Set();
  void candyKeyMakingFinish();
  void addEventCandyKeyRemoveSet(rt::Event& e);
  void candyKeyBtnClick(rt::Event& e);

  RoomBody* root_mc = nullptr;
};

/// The short sparkle the body places where a candy was taken; it removes itself at its last frame.
class CandyGet : public rt::Clip {
 public:
  static constexpr int LAST_FRAME = 26;
  CandyGet();
};
