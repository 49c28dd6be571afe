// Room 17's table: the sofa with the stick, and the dish that the bottle's water turns to its clue.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room17/Room17Stage.hpp"

class Room17TableView : public PlaceView {
 public:
  Room17TableView();
  void viewMainPlaceCheck() override;
  void moveSofaSet(const std::string& name);
  void moveDishSet(const std::string& name);
  void itemStickCheck();
  void dishWaterCheck();

 private:
  Room17Stage& stage() const { return stageAs<Room17Stage>(); }
};
