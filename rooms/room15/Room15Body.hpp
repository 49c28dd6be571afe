// Room 15's body: its items, candies, the device's three dials, the frog's colour lock, the box's code
// and the marks its pick-ups make.
#pragma once
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room15Body : public RoomBody {
 public:
  Room15Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  bool device_pass_lock = false;        // the device's dials are solved; never undone
  std::vector<int> device_pass_array;   // the dials' answer, each 0..5, dial 1 first
  std::vector<int> device_input_array;  // what each dial shows now; kept for the whole visit
  bool color4_pass_lock = false;        // the frog's colour lock is solved; never undone
  std::vector<int> color4_pass_array;   // the colours' answer, each 1..4, button 1 first
  std::vector<int> color4_input_array;  // each colour button's value, 0 the starting look
};
