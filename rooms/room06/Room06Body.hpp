// Room 6's body: its items, candies, the pose lock's answer and poses, the cabinet's code and its hint marks.
#pragma once
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room06Body : public RoomBody {
 public:
  Room06Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  bool device_pass_lock = false;         // the pose lock is solved
  std::vector<int> device_pass_array;    // the pose each figure must show, 0..4
  std::vector<int> device_input_array;   // the pose each figure shows now; kept for the visit
};
