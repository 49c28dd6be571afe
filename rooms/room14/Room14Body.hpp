// Room 14's body: its items, candies, the hint device's figures, the weather lock, the keypad box's code
// and its hint marks.
#pragma once
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room14Body : public RoomBody {
 public:
  Room14Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  std::vector<int> device_hint_array;    // per hint button h1..h9, the figure it shows while held (1 to 9)
  std::vector<int> weather_pass_array;   // the weather lock's answer, one value 1 to 6 per mark
  std::vector<int> weather_input_array;  // what each weather mark shows, kept for the whole visit
  bool weather_pass_lock = false;        // the weather lock has opened
};
