// Room 12's table: the paper and candy 3, both in sight from the start.
#pragma once
#include "rooms/engine/PlaceView.hpp"
#include "rooms/room12/Room12Stage.hpp"

class Room12TableView : public PlaceView {
 public:
  Room12TableView();
  void viewMainPlaceCheck() override;
  void viewMainPlaceAllCheck();
  void itemPaperCheck();
  void candy03GetCheck();

 private:
  Room12Stage& stage() const { return stageAs<Room12Stage>(); }
};
