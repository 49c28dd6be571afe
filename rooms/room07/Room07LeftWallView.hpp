// Room 7's left wall: the knife box with its keypad (the knife), the shelf with candy 4, and the switch
// device that takes the part and, slid down, shows the box's code.
#pragma once
#include <string>

#include "rooms/engine/DragLookHint.hpp"
#include "rooms/engine/PlaceView.hpp"
#include "rooms/room07/Room07Stage.hpp"

class Room07LeftWallView : public PlaceView {
 public:
  static constexpr int DEVICE_HINT_STEP = 8;  // the walkthrough step of reading the slid-down switch

  Room07LeftWallView();
  void viewMainPlaceCheck() override;

  void moveKnifeSet(const std::string& name);
  void moveShelfSet(const std::string& name);
  void moveDeviceSet(const std::string& name);

  void viewKnifeCheck();
  void viewShelfCheck();
  void viewDeviceCheck();

  void knifeInputViewCheck();
  void inputKeta4ClearCheck() override;
  void itemKnifeCheck();
  void candy04GetCheck();
  void devicePartsCheck();

  void deviceHintBtnPress(rt::Event& e);
  void deviceHintViewCheck(rt::Event& e);
  void deviceHintBtnOut(rt::Event& e);
  void addEventHintBtnRemoveSet(rt::Event& e);

  int device_hint_ypos = 0;  // the pointer's y inside the switch when the press began; 0 when idle

 private:
  Room07Stage& stage() const { return stageAs<Room07Stage>(); }
  DragHintLooks switch_looks_;  // "up" pressed, "down" slid down with the code
};
