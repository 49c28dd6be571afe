// Room 1's left wall: the vase (candy 4), the balloon the dart bursts, the floor with the key, the shelf
// locked with that key (the magnifier), and the L/R device with its swipe hint (candy 5).
#pragma once
#include <string>
#include <vector>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room01/Room01Body.hpp"
#include "rooms/room01/Room01Stage.hpp"

class Room01LeftWallView : public PlaceView {
 public:
  static constexpr size_t DEVICE_INPUT_MAX = 6;  // the device judges the last six presses

  Room01LeftWallView();
  void viewMainPlaceCheck() override;

  void moveVaseSet(const std::string& name);
  void moveShelfSet(const std::string& name);
  void moveDeviceSet(const std::string& name);
  void moveBalloonSet(const std::string& name);
  void moveFloorSet(const std::string& name);

  void viewVaseCheck();
  void viewShelfCloseCheck();
  void viewShelfOpenCheck();
  void viewDeviceCheck();

  void candy04GetCheck();
  void shelfOpenCheck();
  void shelfCloseCheck();
  void itemMagnifyCheck();
  void deviceUnlockBtnCheck(rt::DisplayObject& btn);
  void candy05GetCheck();
  void balloonDartCheck();
  void balloonBreakFinishCheck(rt::Clip* balloon);
  void itemKeyCheck();

  void deviceHintBtnPress(rt::Event& e);
  void deviceHintViewCheck(rt::Event& e);
  void deviceHintBtnOut(rt::Event& e);
  void addEventHintBtnRemoveSet(rt::Event& e);

  int device_hint_xpos = 0;                     // the pointer's x at the hint's press; 0 when idle
  std::vector<std::string> device_input_array;  // this visit's L/R presses

 private:
  Room01Body& body() const { return bodyAs<Room01Body>(); }
  Room01Stage& stage() const { return stageAs<Room01Stage>(); }
  void shelfPartsSet();
};
