// Room 16's body: the cup that is filled at the tea machine, the dolls, the dial safe and their marks.
#pragma once
#include <string>
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room16Body : public RoomBody {
 public:
  // States of "cup01" beyond the template's: empty before the frog, filled in the tea machine.
  static constexpr int CUP_AT_FROG = 3;
  static constexpr int CUP_FILLED = 4;

  Room16Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  int dolls_view_number = 1;                // dolls standing side by side, 1 to 4
  bool safe_pass_lock = false;              // the dial safe is open
  std::vector<std::string> safe_pass_array;  // ten turns, each "L" or "R"
  bool tea_switch_flag = false;             // the tea machine is switched on
};
