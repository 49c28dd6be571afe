// Room 3's door place: candy 2 in the flower pot, the magnet box (the room's keypad box), the candy machine
// as a close-up, and the door.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"

class Room03DoorView : public PlaceView {
 public:
  Room03DoorView();
  void viewMainPlaceCheck() override;

  void moveBoxSet(const std::string& name);
  void moveMachineSet(const std::string& name);
  void moveDoorSet(const std::string& name);

  void viewBoxCheck();
  void viewBoxCloseCheck();
  void viewBoxOpenCheck();
  void viewCandyMachineMainCheck();
  void viewCandyMachineCheck(rt::DisplayObject* machine) const;
  void viewCandyMachineAllCheck() override;

  void candy02GetCheck();
  void boxInputViewCheck();
  void inputKeta4ClearCheck() override;
  void boxOpenCheck();
  void boxCloseCheck();
  void itemMagnetCheck();
  void candy01GetCheck();
};
