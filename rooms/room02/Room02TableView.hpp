// Room 2's table place: a chair with three cushions, candy 2 under the middle one. Silent.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"

class Room02TableView : public PlaceView {
 public:
  Room02TableView();
  void viewChairCandyCheck();
  void cushionUpCheck(const std::string& name);
  void cushionDownCheck();
  void candy02GetCheck();
};
