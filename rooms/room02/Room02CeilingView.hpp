// Room 2's ceiling place: candy 1 on the lamp, out of reach until the cue is used on it.
#pragma once
#include "rooms/engine/PlaceView.hpp"
#include "rooms/room02/Room02Stage.hpp"

class Room02CeilingView : public PlaceView {
 public:
  Room02CeilingView();
  void viewMainPlaceCheck() override { viewCeilingCheck(); }
  void viewCeilingCheck();
  void candy01GetCheck();

 private:
  Room02Stage& stage() const { return stageAs<Room02Stage>(); }
};
