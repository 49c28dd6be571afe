// Room 1's candy machine place: its whole picture is the room's machine clip, which gives candy 2.
#pragma once
#include "rooms/engine/PlaceView.hpp"

class Room01MachineView : public PlaceView {
 public:
  Room01MachineView();
  void viewMainPlaceCheck() override;
  void candy02GetCheck();
};
