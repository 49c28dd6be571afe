// Room 11's centre: the vase with candy 3, the flame device (four flames of six levels, judged at its
// check button; candy 1) and the gas fitting whose switch, once "parts03" is fitted, shows the flames' clue.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room11/Room11Body.hpp"
#include "rooms/room11/Room11Stage.hpp"

class Room11CenterView : public PlaceView {
 public:
  static constexpr int FIRE_MAX = 5;  // the flames' top level and the gas switch's top position
  static constexpr int STEP_GAS = 11;

  Room11CenterView();
  void viewMainPlaceCheck() override;

  void moveVaseSet(const std::string& name);
  void moveDeviceSet(const std::string& name);
  void moveGasSet(const std::string& name);

  void viewVaseCheck();
  void viewDeviceCheck();
  void viewDeviceFireCheck();
  void viewDeviceAllCheck();
  void viewGasCheck();
  void viewGasHintCheck();

  void candy03GetCheck();
  void deviceFireBtnClick(const std::string& name);
  void deviceOkBtnClick();
  void candy01GetCheck();
  void gasSetCheck();
  void gasTurnCheck();

 private:
  Room11Body& body() const { return bodyAs<Room11Body>(); }
  Room11Stage& stage() const { return stageAs<Room11Stage>(); }
};
