// Room 16's leave buttons: the right wall keeps its way out of the place on every close-up; the other
// places stand back_btn with the main picture only and leave a close-up by prev_btn, as every room does.
#include "room_harness.hpp"
#include "rooms/room16/Room16Body.hpp"

namespace {
struct Place {
  const char* hotspot;
  std::vector<const char*> closeUps;
  bool backOnCloseUps;
};
}  // namespace

class Room16LeaveTest : public RoomHarness<Room16Body> {
 protected:
  Room16LeaveTest() : RoomHarness(16, "Room16Body", allRoomArt()) {}
  std::string backLabel() {
    for (const auto& k : clip("back_btn")->children())
      if (auto* t = dynamic_cast<rt::TextField*>(k.get())) return t->text();
    return "";
  }
};

TEST_F(Room16LeaveTest, BackButtonOnEveryCloseUpOfEveryPlace) {
  const Place places[] = {
      {"p02_left", {"box_btn", "wagon_btn"}, false},
      {"p03_center", {"dolls_btn"}, false},
      {"p05_table", {"frog_btn"}, false},
      {"p04_right", {"device_btn", "safe_btn", "machine_btn", "tea_btn", "canned_btn"}, true},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.hotspot);
    enterPlace(p.hotspot);
    EXPECT_EQ(backLabel(), "◀ 返回");
    for (const char* btn : p.closeUps) {
      SCOPED_TRACE(btn);
      tap(btn);
      EXPECT_TRUE(tappable("prev_btn"));
      EXPECT_EQ(tappable("back_btn"), p.backOnCloseUps);
      if (p.backOnCloseUps) {
        EXPECT_EQ(backLabel(), "回房间");
      }
      tap("prev_btn");
      EXPECT_EQ(backLabel(), "◀ 返回");
    }
    leavePlace();
  }
}
