// Room 13's table: candy 4 on the table top and the candy machine (candy 5 for the coin), with the right
// wall's device and candy 2 seen behind them.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room13/Room13Stage.hpp"

class Room13TableView : public PlaceView {
 public:
  Room13TableView();
  void viewMainPlaceCheck() override;

  void moveMachineSet(const std::string& name);
  /// The machine close-up: the machine, and the device and candy 2 behind it.
  void viewCandyMachineCheck();
  void viewCandyMachineAllCheck() override;

  void candy04GetCheck();
  void candy05GetCheck();

 private:
  Room13Stage& stage() const { return stageAs<Room13Stage>(); }
};
