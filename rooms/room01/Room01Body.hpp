// Room 1's body: its items, candies, the L/R device's answer, the rack case's code and its hint marks.
#pragma once
#include <string>
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room01Body : public RoomBody {
 public:
  Room01Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  std::vector<std::string> candy_device_array;  // the L/R device's answer, six "L" or "R"
  bool candy_device_lock = false;                // the device has been solved
};
