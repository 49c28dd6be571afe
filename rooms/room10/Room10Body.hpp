// Room 10's body: its items, candies, the nine-cell grid's answer and cells, the fallen monitor trees,
// the rack box's code and its hint marks.
#pragma once
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room10Body : public RoomBody {
 public:
  static constexpr int CELL_MAX = 9;  // the grid's cells p1_btn .. p9_btn
  static constexpr int TREE_MAX = 4;  // the monitor's trees hint1_mc .. hint4_mc

  Room10Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  std::vector<int> device_pass_array;   // the grid's answer: 0 off or 1 on per cell, row by row
  std::vector<int> device_input_array;  // each cell now; kept for the whole visit
  bool device_pass_lock = false;        // the grid has opened the shelf
  std::vector<int> monitor_hint_array;  // 1 once tree i + 1 has fallen and shows its digit
};
