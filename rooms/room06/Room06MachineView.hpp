// Room 6's candy machine place: its whole picture is the room's machine clip, which gives candy 5; the
// hook stands beside it.
#pragma once
#include "rooms/engine/PlaceView.hpp"

class Room06MachineView : public PlaceView {
 public:
  Room06MachineView();
  void viewMainPlaceCheck() override { viewCandyMachineCheck(); }
  void viewCandyMachineCheck();
  void viewCandyMachineAllCheck() override;
  void candy05GetCheck();
};
