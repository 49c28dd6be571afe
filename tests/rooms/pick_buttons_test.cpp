// Pick-up buttons that stood beside their pictures instead of inside them: hiding the picture after the
// pick left the button live, so the same item or candy was picked again (rooms 12 and 18).
#include "room_harness.hpp"
#include "rooms/room12/Room12Body.hpp"
#include "rooms/room18/Room18Body.hpp"

namespace {
struct Pick {
  const char* place;
  const char* button;
};
}  // namespace

template <class Body>
class PickButtonsTest : public RoomHarness<Body> {
 protected:
  PickButtonsTest(int room, const char* symbol) : RoomHarness<Body>(room, symbol, allRoomArt()) {}
  /// Each button picks once; afterwards it takes no tap, on this visit and the next.
  void expectEachPicksOnce(const std::vector<Pick>& picks) {
    for (const Pick& p : picks) {
      SCOPED_TRACE(p.button);
      this->enterPlace(p.place);
      ASSERT_TRUE(this->tappable(p.button));
      this->tap(p.button);
      EXPECT_FALSE(this->tappable(p.button));
      this->leavePlace();
      this->enterPlace(p.place);
      EXPECT_FALSE(this->tappable(p.button));
      this->leavePlace();
    }
  }
};

class Room12PickButtonsTest : public PickButtonsTest<Room12Body> {
 protected:
  Room12PickButtonsTest() : PickButtonsTest(12, "Room12Body") {}
};

class Room18PickButtonsTest : public PickButtonsTest<Room18Body> {
 protected:
  Room18PickButtonsTest() : PickButtonsTest(18, "Room18Body") {}
};

TEST_F(Room12PickButtonsTest, ButtonsBesideTheirPicturesPickedAgain) {
  expectEachPicksOnce({{"p05_table", "paper_btn"},
                       {"p05_table", "candy3_btn"},
                       {"p04_right", "candy5_btn"},
                       {"p03_door", "candy1_btn"}});
  EXPECT_EQ(body->itemState("paper01"), 1);
  for (int n : {1, 3, 5}) EXPECT_TRUE(body->checkerGetCandy(n)) << n;
}

TEST_F(Room18PickButtonsTest, CandyButtonBesideItsPicturePickedAgain) {
  expectEachPicksOnce({{"p04_right", "candy3_btn"}});
  EXPECT_TRUE(body->checkerGetCandy(3));
}
