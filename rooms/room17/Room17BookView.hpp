// Room 17's book: a single picture, the book that opens on the cages' clue, and the dish drawn beside it.
#pragma once
#include "rooms/engine/PlaceView.hpp"
#include "rooms/room17/Room17Stage.hpp"

class Room17BookView : public PlaceView {
 public:
  Room17BookView();
  void viewMainPlaceCheck() override;
  void bookOpenCheck();
  void bookCloseCheck();

 private:
  Room17Stage& stage() const { return stageAs<Room17Stage>(); }
};
