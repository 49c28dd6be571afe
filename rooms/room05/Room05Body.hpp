// Room 5's body: its items, candies, the colour box's pattern and cells, the case's code and its hint marks.
#pragma once
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room05Body : public RoomBody {
 public:
  Room05Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  std::vector<int> color_pass_array;   // the colour box's answer: nine cells, each 1 to 3
  std::vector<int> color_input_array;  // the cells as the player set them; kept for the visit
  bool color_pass_lock = false;        // the colour box accepted its pattern
};
