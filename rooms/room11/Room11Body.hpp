// Room 11's body: its items, candies, the flame device's answer and flames, the gas switch, the shelf
// box's code and its hint marks.
#pragma once
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room11Body : public RoomBody {
 public:
  Room11Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  int gas_switch_number = 3;             // the gas switch's position, 1 to 5
  int gas_switch_arw = 1;                // its direction of travel, +1 or -1
  std::vector<int> device_pass_array;    // the level each flame must show, 0..5
  std::vector<int> device_input_array;   // the level each flame shows now; kept for the visit
  bool device_pass_lock = false;         // the flame device is solved
};
