// Room 13's body: its items, candies, the keypad box's code, the strip of cells the tablet shows and the
// frog hands over, and the hint marks of its pick-ups.
#pragma once
#include <string>
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room13Body : public RoomBody {
 public:
  static constexpr int FROG_ITEM_MAX = 17;  // cells of the strip
  static constexpr int FROG_ITEM_START = 6;

  Room13Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  int frog_item_code = FROG_ITEM_START;       // the selected cell, 0 .. FROG_ITEM_MAX - 1
  std::vector<std::string> frog_item_array;  // per cell, the label the display and the frog show
};
