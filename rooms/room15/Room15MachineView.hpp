// Room 15's candy machine place: its single picture is the machine clip, with the keypad box's picture
// frame seen behind it.
#pragma once
#include "rooms/engine/PlaceView.hpp"
#include "rooms/room15/Room15Stage.hpp"

class Room15MachineView : public PlaceView {
 public:
  Room15MachineView();
  void viewMainPlaceCheck() override;
  void viewCandyMachineAllCheck() override;
  void candy01GetCheck();

 private:
  Room15Stage& stage() const { return stageAs<Room15Stage>(); }
};
