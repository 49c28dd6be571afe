// The four-wheel code pad of a room's keypad box. Its digits and the solved flag live in the room body,
// so a pad made again during the visit shows the last digits entered.
#pragma once
#include "rt/display.hpp"

class PlaceView;
class RoomBody;

class DigitKeypad : public rt::Clip {
 public:
  static constexpr int INPUT_MAX = 4;

  DigitKeypad();
  void startInputSet();
  void numberBtnClick(rt::Event& e);
  void okBtnClick(rt::Event& e);
  void closeBtnClick(rt::Event& e);
  void addEventNumBtnRemoveSet(rt::Event& e);
  void addEventInputRemoveSet(rt::Event& e);

  RoomBody* root_mc = nullptr;   // five parent steps up
  PlaceView* place_mc = nullptr;  // two parent steps up
};
