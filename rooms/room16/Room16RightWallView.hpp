// Room 16's right wall: the device with candy 2 and the safe's clue, the dial safe with the coin, the candy
// machine, the tea machine with its switch (a close-up inside the tea close-up) and the can with candy 4.
#pragma once
#include <string>
#include <vector>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room16/Room16Body.hpp"
#include "rooms/room16/Room16Stage.hpp"

class Room16RightWallView : public PlaceView {
 public:
  static constexpr size_t TURN_MAX = 10;  // the safe judges the last ten turns

  Room16RightWallView();
  void viewMainPlaceCheck() override;
  void movePrevBtnClick(rt::Event& e) override;
  void backLookSet();

  void moveDeviceSet(const std::string& name);
  void moveSafeSet(const std::string& name);
  void moveMachineSet(const std::string& name);
  void moveTeaSet(const std::string& name);
  void moveSwitchSet(const std::string& name);
  void moveCannedSet(const std::string& name);

  void viewDeviceCheck();
  void viewSafeCheck();
  void viewSafeAllCheck();
  void viewCandyMachineCheck();
  void viewCandyMachineAllCheck() override;
  void viewTeaMachineCheck();
  void viewTeaMachineAllCheck();
  void viewSwitchCheck();
  void viewCannedDownCheck();
  void viewCannedUpCheck();

  void candy02GetCheck(rt::DisplayObject& btn);
  void safeLockCheck();
  void safeDialTurnCheck(rt::DisplayObject& btn);
  void safeDialTurnFinishCheck();
  void itemCoinCheck();
  void candy03GetCheck();
  void teaMachineCupSetCheck();
  void teaMachinePourBtnCheck();
  void itemCupCheck();
  void itemTeaCheck();
  void switchOnBtnCheck();
  void switchOffBtnCheck();
  void cannedOpenCheck();
  void cannedUpCheck();
  void cannedDownCheck();
  void candy04GetCheck();

  void deviceStartBtnPress(rt::Event& e);
  void deviceStartBtnOut(rt::Event& e);
  void addEventStartBtnRemoveSet(rt::Event& e);

  std::vector<std::string> safe_input_array;  // this visit's turns, oldest first

 private:
  Room16Body& body() const { return bodyAs<Room16Body>(); }
  Room16Stage& stage() const { return stageAs<Room16Stage>(); }
  static void singleTargetSet(rt::DisplayObject* btn);
};
