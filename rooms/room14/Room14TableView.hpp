// Room 14's table: the matchbox and candy 1, both in sight from the start.
#pragma once
#include "rooms/engine/PlaceView.hpp"
#include "rooms/room14/Room14Stage.hpp"

class Room14TableView : public PlaceView {
 public:
  Room14TableView();
  void viewMainPlaceCheck() override;
  void viewMainPlaceAllCheck();
  void itemMatchboxCheck();
  void candy01GetCheck();

 private:
  Room14Stage& stage() const { return stageAs<Room14Stage>(); }
};
