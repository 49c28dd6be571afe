// Room 12's body: its items, candies, the picture frame's corner order, the keypad box's code, the frog's
// switch and its hint marks.
#pragma once
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room12Body : public RoomBody {
 public:
  Room12Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  std::vector<int> frame_pass_array;  // the picture frame's corner order: six corners, each 1 to 4
  bool frame_pass_lock = false;       // the corner order has been pressed; the frame stays open
  bool frog_switch_flag = false;      // the switch inside the opened frog has been pressed
};
