// Room 7's body: its items, candies, the frog lock's answer and dials, the knife box's code and its marks.
#pragma once
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room07Body : public RoomBody {
 public:
  Room07Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  std::vector<int> frog_pass_array;   // the frog's answer: one value 1..4 per arrow dial, dial 1 first
  std::vector<int> frog_input_array;  // what each dial shows now, 1..4; kept for the whole visit
  bool frog_pass_lock = false;        // the frog has opened; it never closes again
};
