// Room 10's table: candy 1, and the candy machine (candy 3) with the centre's shelf seen behind it.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room10/Room10Stage.hpp"

class Room10TableView : public PlaceView {
 public:
  Room10TableView();
  void viewMainPlaceCheck() override;

  void moveMachineSet(const std::string& name);
  void viewCandyMachineCheck();
  void viewCandyMachineAllCheck() override;

  void candy01GetCheck();
  void candy03GetCheck();

 private:
  Room10Stage& stage() const { return stageAs<Room10Stage>(); }
};
