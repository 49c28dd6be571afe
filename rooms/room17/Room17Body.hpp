// Room 17's body: its items, candies, the bottle puzzle's cages and answer, the lip dial's values, the
// keypad box's code and its hint marks.
#pragma once
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room17Body : public RoomBody {
 public:
  static constexpr int CAGE_MAX = 4;
  static constexpr int LIP_COUNT = 4;

  Room17Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  std::vector<int> lip_input_array;   // the lip dial: the value, 0 to 4, of lip buttons 1 to 4
  std::vector<int> frog_input_array;  // cages 1 to 4: the bottle (1 to 4) standing in each, 0 for none
  std::vector<int> frog_pass_array;   // cages 1 to 4: the bottle that belongs there
  bool frog_pass_lock = false;        // every cage holds its own bottle; stays solved
};
