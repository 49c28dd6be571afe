// Room 12's candy machine place: its whole picture is the room's machine clip, which gives candy 4 and
// shows the left wall's frog beside the machine.
#pragma once
#include "rooms/engine/PlaceView.hpp"
#include "rooms/room12/Room12Stage.hpp"

class Room12MachineView : public PlaceView {
 public:
  Room12MachineView();
  void viewMainPlaceCheck() override;
  void viewCandyMachineAllCheck() override;
  void candy04GetCheck();

 private:
  Room12Stage& stage() const { return stageAs<Room12Stage>(); }
};
