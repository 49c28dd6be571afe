// Room 5's table: candy 2 on the floor, the candy machine with the pump beside it (candy 4 for the coin),
// and the table top whose laid-out candies show the colour box's pattern.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room05/Room05Stage.hpp"

class Room05TableView : public PlaceView {
 public:
  Room05TableView();
  void viewMainPlaceCheck() override;

  void moveMachineSet(const std::string& name);
  void moveTableSet(const std::string& name);

  /// The machine close-up: the machine, and the frog and pump beside it.
  void viewCandyMachineCheck();
  void viewCandyMachineAllCheck() override;

  void candy02GetCheck();
  void candy04GetCheck();
  void itemPumpCheck();

 private:
  Room05Stage& stage() const { return stageAs<Room05Stage>(); }
};
