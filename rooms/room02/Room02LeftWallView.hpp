// Room 2's left wall: candy 5, the pattern hint that fades in while held (the button device's order),
// and the candy machine as a close-up, which gives candy 3 for the coin.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room02/Room02Stage.hpp"

class Room02LeftWallView : public PlaceView {
 public:
  static constexpr double HINT_FADE_STEP = 0.01;  // opacity gained per tick of the hold
  static constexpr double HINT_MARK_ALPHA = 0.1;  // above this the pattern counts as seen

  Room02LeftWallView();
  void viewMainPlaceCheck() override;

  void moveDeviceSet(const std::string& name);
  void moveMachineSet(const std::string& name);
  void viewCandyMachineCheck();
  void viewDeviceCheck();

  void candy05GetCheck();
  void candy03GetCheck();

  void deviceHintBtnPress(rt::Event& e);
  void deviceHintViewCheck(rt::Event& e);
  void deviceHintBtnOut(rt::Event& e);
  void deviceHintBtnClick(rt::Event& e);
  void addEventHintBtnRemoveSet(rt::Event& e);

 private:
  Room02Stage& stage() const { return stageAs<Room02Stage>(); }
};
