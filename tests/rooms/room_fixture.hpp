// Room 1 on the headless harness, with the headers of its views for the tests that look inside them.
#pragma once
#include "room_harness.hpp"
#include "rooms/room01/Room01Body.hpp"
#include "rooms/room01/Room01LeftWallView.hpp"
#include "rooms/room01/Room01RightWallView.hpp"
#include "rooms/room01/Room01Stage.hpp"

class RoomFixture : public RoomHarness<Room01Body> {
 protected:
  RoomFixture() : RoomHarness(1, "Room01Body", {"room01.json"}) {}
};
