// Room 8's body: its items, candies, the frog lock's answer and state, the wall box's code and its hint
// marks.
#pragma once
#include <string>
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room08Body : public RoomBody {
 public:
  Room08Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  std::vector<std::string> frog_pass_array;  // the frog lock's answer: six presses "L" or "R", oldest first
  bool frog_pass_lock = false;               // the frog has opened; it never closes again
};
