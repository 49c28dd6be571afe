// Room 6's table: candy 4, and the card that shows the four poses.
#pragma once
#include "rooms/engine/PlaceView.hpp"

class Room06TableView : public PlaceView {
 public:
  Room06TableView();
  void viewMainPlaceCheck() override;
  void candy04GetCheck();
};
