// Room 3's body: its items, candies, the frog colour lock's answer, the magnet box's code and its hint marks.
#pragma once
#include <vector>

#include "rooms/engine/RoomBody.hpp"

class Room03Body : public RoomBody {
 public:
  Room03Body();
  void startGameSet() override;
  void menuDataCheck() override;
  rt::Json puzzleFields() const override;

  std::vector<int> frog_device_array;  // the frog colour lock's answer, one colour 1..4 per button
  bool frog_device_lock = false;       // the lock has accepted its colours
};
