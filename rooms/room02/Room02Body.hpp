// Room 2's body: its items, candies, the button device's answer, the cue case's code and its hint marks.
#pragma once
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room02Body : public RoomBody {
 public:
  Room02Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  std::vector<int> button_device_array;  // the button device's order: each of 1..8 once
  bool button_device_lock = false;       // the device accepted its eight presses
};
