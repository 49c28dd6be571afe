// Room 18's left wall: the pull ring that takes the ribbon, the frog that trades the box for the bouquet,
// the shelf and the cake (clue pictures) and the door that ends the game.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room18/Room18Stage.hpp"

class Room18LeftWallView : public PlaceView {
 public:
  Room18LeftWallView();
  void viewMainPlaceCheck() override;

  void moveFrogSet(const std::string& name);
  void moveDoorSet(const std::string& name);
  void viewFrogCheck();
  void viewDoorCheck();

  void ropeBtnPress(rt::Event& e);
  void ropeBtnOut(rt::Event& e);
  void addEventRopeBtnRemoveSet(rt::Event& e);

  void itemBoxCheck();
  void frogBouquetCheck();
  void candy02GetCheck();

 private:
  Room18Stage& stage() const { return stageAs<Room18Stage>(); }
  void ropePictureSet(bool shown);
};
