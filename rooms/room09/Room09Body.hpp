// Room 9's body: its items, candies, the pose device's answer and poses, the turntable, the box's code
// and its hint marks.
#pragma once
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room09Body : public RoomBody {
 public:
  Room09Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  std::vector<int> device_pass_array;   // the three poses that open the device, each 0..4
  std::vector<int> device_input_array;  // the poses set now; kept for the whole visit
  bool device_pass_lock = false;        // the pose device has opened
  bool turntable_lock = false;          // the disc has been turned half round: the coin is out
};
