// Room 10's right wall: candy 4, the chick with the grid's clue, and the soil the shovel digs (the coin).
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room10/Room10Stage.hpp"

class Room10RightWallView : public PlaceView {
 public:
  Room10RightWallView();
  void viewMainPlaceCheck() override;

  void moveChickSet(const std::string& name);
  void moveSoilSet(const std::string& name);
  void viewSoilCheck();

  void candy04GetCheck();
  void soilShovelCheck();
  void itemCoinCheck();

 private:
  Room10Stage& stage() const { return stageAs<Room10Stage>(); }
};
