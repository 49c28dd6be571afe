// Room 2's own puzzles on the shipped art: the eight-button device (a lit button ignores taps, a wrong
// eighth press or leaving starts the attempt again) and the pattern hint that fades in while held.
#include "room_harness.hpp"
#include "rooms/room02/Room02Body.hpp"
#include "rooms/room02/Room02RightWallView.hpp"

namespace {

constexpr int STEP_PATTERN = 8;
constexpr int STEP_BUTTONS = 9;

class Room02Test : public RoomHarness<Room02Body> {
 protected:
  // Room 5 draws the candy "pop02" that room 2 shares with it.
  Room02Test() : RoomHarness(2, "Room02Body", {"room02.json", "room05.json"}) {}

  void openCloseUp(const std::string& place, const std::string& button) {
    enterPlace(place);
    tap(button);
    heard();
  }
  Room02RightWallView* rightWall() { return dynamic_cast<Room02RightWallView*>(obj("place_mc")); }
  int litButtons() {
    int lit = 0;
    for (int n = 1; n <= Room02RightWallView::BUTTON_MAX; ++n)
      lit += obj("b" + std::to_string(n) + "_btn")->alpha() == 1 ? 1 : 0;
    return lit;
  }
  void pressButtons(const std::vector<int>& order) {
    for (int n : order) tap("b" + std::to_string(n) + "_btn");
  }
};

// The answer is 3 6 1 8 2 7 4 5; each row is one run of presses from a freshly entered close-up.
TEST_F(Room02Test, TheButtonDeviceJudgesEightDifferentPresses) {
  struct Case {
    const char* what;
    std::vector<int> presses;
    int lit;
    size_t input;
    Sounds sounds;
  };
  const Case cases[] = {
      {"a lit button ignores taps", {3, 3, 6, 6, 6}, 2, 2, {}},
      {"seven right presses wait for the eighth", {3, 6, 1, 8, 2, 7, 4}, 7, 7, {}},
      {"a wrong eighth press puts every button out", {1, 2, 3, 4, 5, 6, 7, 8}, 0, 0, {"se_button01"}},
      {"a new attempt after a wrong one", {8, 7, 6, 5, 4, 3, 2, 1, 3}, 1, 1, {"se_button01"}},
  };
  enterPlace("p04_right");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tap("button_btn");
    heard();
    pressButtons(c.presses);
    EXPECT_EQ(litButtons(), c.lit);
    EXPECT_EQ(rightWall()->input_button_array.size(), c.input);
    EXPECT_EQ(heard(), c.sounds);
    EXPECT_FALSE(body->button_device_lock);
    EXPECT_EQ(clip("place_mc/zoom_mc")->currentFrame(), 1);
    tap("prev_btn");
  }
  EXPECT_EQ(step(STEP_BUTTONS), 0);
}

TEST_F(Room02Test, LeavingTheButtonDeviceAfterFivePressesStartsAgain) {
  openCloseUp("p04_right", "button_btn");
  pressButtons({3, 6, 1, 8, 2});
  ASSERT_EQ(litButtons(), 5);
  tap("prev_btn");
  tap("button_btn");
  EXPECT_EQ(litButtons(), 0);
  EXPECT_TRUE(rightWall()->input_button_array.empty());
  pressButtons({7, 4, 5});  // the rest of the answer alone is only a new attempt's start
  EXPECT_FALSE(body->button_device_lock);
}

TEST_F(Room02Test, TheRightOrderUnlocksAndMarksOnce) {
  openCloseUp("p04_right", "button_btn");
  pressButtons({3, 6, 1, 8, 2, 7, 4, 5});
  EXPECT_TRUE(body->button_device_lock);
  EXPECT_EQ(heard(), Sounds{"se_unlock01"});
  EXPECT_EQ(step(STEP_BUTTONS), -1);
  EXPECT_EQ(clip("place_mc/zoom_mc")->currentLabel(), "unlock");
  tap("prev_btn");
  tap("button_btn");
  EXPECT_EQ(clip("place_mc/zoom_mc")->currentLabel(), "unlock");  // solved: shown at once
}

// Each row holds the hint button for a number of ticks, then lets go; the first row is a short tap.
TEST_F(Room02Test, ThePatternFadesInWhileHeldAndMarksPastOneTenth) {
  struct Case {
    int ticks;
    double alpha;
    int mark;
  };
  const Case cases[] = {{0, 0, 0}, {10, 0.1, 0}, {11, 0.11, -1}, {150, 1, -1}};
  openCloseUp("p02_left", "device_btn");
  rt::DisplayObject* pattern = obj("zoom_mc/hint_mc");
  ASSERT_EQ(pattern->alpha(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    press("hint_btn");
    tick(c.ticks);
    EXPECT_NEAR(pattern->alpha(), c.alpha, 1e-9);
    EXPECT_EQ(step(STEP_PATTERN), c.mark);
    release();
    EXPECT_EQ(pattern->alpha(), 0);
    EXPECT_EQ(heard(), Sounds{"se_button01"});  // a release over the button is a tap
    EXPECT_TRUE(stage->quiet());                 // the per-tick fade stopped
  }
}

TEST_F(Room02Test, RollingOffThePatternButtonHidesItSilently) {
  openCloseUp("p02_left", "device_btn");
  press("hint_btn");
  tick(40);
  stage->pointerMove({20, 200});
  tick();
  EXPECT_EQ(obj("zoom_mc/hint_mc")->alpha(), 0);
  release();
  EXPECT_EQ(heard(), Sounds{});
  EXPECT_TRUE(stage->quiet());
}

}  // namespace
