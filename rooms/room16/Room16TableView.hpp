// Room 16's table: the ruler, and the frog that trades the spoon for the filled cup.
#pragma once
#include "rooms/engine/PlaceView.hpp"
#include "rooms/room16/Room16Stage.hpp"

class Room16TableView : public PlaceView {
 public:
  Room16TableView();
  void viewMainPlaceCheck() override;

  void moveFrogSet(const std::string& name);
  void viewFrogCheck();
  void viewFrogAllCheck();

  void itemRulerCheck();
  void frogCupSetCheck();
  void itemCupCheck();
  void itemSpoonCheck();

 private:
  Room16Stage& stage() const { return stageAs<Room16Stage>(); }
};
