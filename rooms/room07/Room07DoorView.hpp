// Room 7's door place: the door (its main picture), the book on the floor, candy 2, and the candy machine
// in its close-up (candy 1).
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room07/Room07Stage.hpp"

class Room07DoorView : public PlaceView {
 public:
  Room07DoorView();
  void viewMainPlaceCheck() override;

  void moveMachineSet(const std::string& name);
  void viewCandyMachineCheck();

  void itemBookCheck();
  void candy02GetCheck();
  void candy01GetCheck();

 private:
  Room07Stage& stage() const { return stageAs<Room07Stage>(); }
};
