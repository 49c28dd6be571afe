// Room 9's door place: its whole picture is the door's escape clip, with candy 4 stuck on the door.
#pragma once
#include "rooms/engine/PlaceView.hpp"
#include "rooms/room09/Room09Stage.hpp"

class Room09DoorView : public PlaceView {
 public:
  Room09DoorView();
  void viewMainPlaceCheck() override;
  void candy04GetCheck();

 private:
  Room09Stage& stage() const { return stageAs<Room09Stage>(); }
};
