// Room 12's left wall: the frog whose lid the screwdriver unscrews, with the switch inside that makes it
// hold out the coin (close-up "frog").
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room12/Room12Body.hpp"
#include "rooms/room12/Room12Stage.hpp"

class Room12LeftWallView : public PlaceView {
 public:
  Room12LeftWallView();
  void viewMainPlaceCheck() override;

  void moveFrogSet(const std::string& name);
  void viewFrogCheck();
  void viewFrogAllCheck();

  void frogScrewCheck();
  void frogSwitchCheck();
  void itemCoinCheck();

 private:
  Room12Body& body() const { return bodyAs<Room12Body>(); }
  Room12Stage& stage() const { return stageAs<Room12Stage>(); }
};
