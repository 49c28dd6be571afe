// Room 4's body: its items, candies, the slider key box's answer and positions, the case's code and
// its hint marks.
#pragma once
#include <string>
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room04Body : public RoomBody {
 public:
  Room04Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  bool key_box_lock = false;                     // the slider key box has been solved; never locks again
  std::vector<std::string> key_box_pass_array;   // the sliders' answer, "L", "C" or "R" for sliders 1..4
  std::vector<std::string> key_box_input_array;  // where the sliders stand now
};
