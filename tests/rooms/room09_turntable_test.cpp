// Room 9's turntable on the shipped art: the disc follows the finger around its centre and is judged
// where it stands when the finger lifts or slides off; half a turn, give or take ten degrees, frees the coin.
// (The right wall's "turntable" close-up holds disc_mc on its "record" frame.)
#include <algorithm>
#include <cmath>

#include "room_harness.hpp"
#include "rooms/room09/Room09Body.hpp"
#include "rooms/room09/Room09RightWallView.hpp"

namespace {

constexpr double kPi = 3.14159265358979323846;

class Room09TurntableTest : public RoomHarness<Room09Body> {
 protected:
  // Room 5 draws the candy "square02" that room 9 shares with it.
  Room09TurntableTest() : RoomHarness(9, "Room09Body", {"room05.json", "room09.json"}) {}

  // The record put on the turntable: the close-up shows the disc, ready to turn.
  void readyDisc() {
    hold("record01", 2);
    enterPlace("p03_right");
    tap("turntable_btn");
    tap("record_set_btn");
    ASSERT_EQ(clip("place_mc/zoom_mc")->currentLabel(), "record");
    disc = obj("disc_mc");
    heard();
  }

  // The point `radius` from the disc's centre at `deg` degrees, on the stage (the screen here).
  rt::Point around(double deg, double radius = 100) {
    rt::Point c = disc->parent()->localToGlobal({disc->x(), disc->y()});
    return {c.x + radius * std::cos(deg * kPi / 180), c.y + radius * std::sin(deg * kPi / 180)};
  }

  // Presses the disc at its centre's side and drags it through `deg` degrees in steps of at most 30.
  void drag(double deg) {
    stage->pointerDown(rt::stageCentre(*disc));
    const rt::Point c = disc->parent()->localToGlobal({disc->x(), disc->y()});
    const rt::Point p = stage->pointerStage();
    const double start = std::floor(std::atan2(p.y - c.y, p.x - c.x) * 180 / kPi) + 0.5;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(deg) / 30)));
    for (int i = 0; i <= steps; ++i) {
      stage->pointerMove(around(start + deg * i / steps));
      tick();
    }
    finalAngle = start + deg;
  }

  rt::DisplayObject* disc = nullptr;
  double finalAngle = 0;
};

struct TurnCase {
  double degrees;
  bool slideOff;  // the finger leaves the disc instead of lifting
  bool opens;
};

class Room09TurnTable : public Room09TurntableTest, public ::testing::WithParamInterface<TurnCase> {};

// The disc's rotation is held within -180..180, so 190 is -170 and 191 is -169; a full turn is no turn.
INSTANTIATE_TEST_SUITE_P(Turns, Room09TurnTable,
                         ::testing::Values(TurnCase{169, false, false}, TurnCase{170, false, true},
                                           TurnCase{190, false, true}, TurnCase{191, false, false},
                                           TurnCase{-170, false, true}, TurnCase{-169, false, false},
                                           TurnCase{360, false, false}, TurnCase{175, true, true},
                                           TurnCase{90, true, false}));

TEST_P(Room09TurnTable, TheDiscIsJudgedWhereItStandsWhenTheDragEnds) {
  const TurnCase& c = GetParam();
  readyDisc();
  auto* view = dynamic_cast<Room09RightWallView*>(obj("place_mc"));
  drag(c.degrees);
  EXPECT_TRUE(view->disc_turn_flag);
  if (c.slideOff) {
    stage->pointerMove(around(finalAngle, 240));
    tick();
  }
  stage->pointerUp(stage->pointerStage());
  EXPECT_FALSE(view->disc_turn_flag);
  EXPECT_EQ(body->turntable_lock, c.opens);
  EXPECT_EQ(heard(), Sounds{c.opens ? "se_unlock01" : "se_button01"});
  const std::string label = obj("place_mc/zoom_mc")->asClip()->currentLabel();
  EXPECT_EQ(label, c.opens ? "coin" : "record");
  if (!c.opens) {
    EXPECT_EQ(disc->rotation(), 0);  // snapped back
  }
  EXPECT_EQ(game->getCurAnswerState().at(6), 0);  // the turn marks nothing; taking the coin does
  EXPECT_TRUE(stage->quiet());                     // the per-frame follow stopped
}

TEST_F(Room09TurntableTest, TheDiscFollowsTheFingerFromWhereThePressFoundIt) {
  readyDisc();
  drag(-60);
  EXPECT_EQ(disc->rotation(), -60);
  EXPECT_EQ(heard(), Sounds{});  // nothing is judged before the finger lifts
  stage->pointerUp(stage->pointerStage());
  EXPECT_EQ(heard(), Sounds{"se_button01"});
  drag(35);  // the next press starts from rest, wherever the finger lands
  EXPECT_EQ(disc->rotation(), 35);
}

TEST_F(Room09TurntableTest, AReleaseOnTheDiscWithNoDragUnderWayDoesNothing) {
  readyDisc();
  stage->pointerMove(around(45, 60));
  stage->pointerUp(around(45, 60));
  tick();
  EXPECT_EQ(heard(), Sounds{});
  EXPECT_FALSE(body->turntable_lock);
  EXPECT_EQ(disc->rotation(), 0);
}

}  // namespace
