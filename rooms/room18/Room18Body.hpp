// Room 18's body, the last room: the window's left-right presses, the curtain device's four cells and
// the marks of its pick-ups; its escape plays the closing sound of the whole game.
#pragma once
#include <string>
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room18Body : public RoomBody {
 public:
  Room18Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  std::string se_ending;                       // the game's closing sound, played by the escape only
  std::vector<std::string> window_pass_array;  // six presses, each "L" or "R"
  bool window_pass_lock = false;               // the window has opened
  std::vector<int> device_pass_array;          // the four curtain cells, each 1 to 8
  std::vector<int> device_input_array;         // what the cells show; kept for the whole visit
  bool device_pass_lock = false;               // the curtain device is solved
};
