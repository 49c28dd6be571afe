// Room 1's own puzzles: the L/R device with its swipe hint, the frame clue, the magnifier retired by the
// keypad, a fresh room on every entry, and one effect per tap however often a close-up was entered.
#include "room_fixture.hpp"

// Solves room 1's puzzles by tapping named buttons and compares the body's lasting flags with the
// input that the left wall view holds only while its close-up is open. The tests also read the
// overview's props and the step marks, where 0 is not done and -1 is done. openDevice() drops the
// sounds of getting there, so later heard() calls count only the presses under test. Tests that
// need a clean start call enterRoom(), which resets items, candies, locks and marks.
class Room01Test : public RoomFixture {
 protected:
  Room01LeftWallView* leftWall() { return dynamic_cast<Room01LeftWallView*>(obj("place_mc")); }
  void openDevice() {
    enterPlace("p02_left");
    tap("device_btn");
    heard();
  }
  void pressKeys(const std::string& keys) {
    for (char k : keys) tap(std::string("device_") + k + "_btn");
  }
};

// The answer is R R L R L L.
TEST_F(Room01Test, TheLRDeviceJudgesTheLastSixPresses) {
  openDevice();
  pressKeys("RLRLL");  // the answer's last five
  EXPECT_FALSE(body->candy_device_lock);
  EXPECT_EQ(heard(), Sounds(5, "se_button01"));
  // After these the last six are L R R L R L; one more L pushes out the front L and leaves R R L R
  // L L, the answer.
  pressKeys("LLRRLRL");
  EXPECT_FALSE(body->candy_device_lock);
  heard();
  pressKeys("L");  // wrong presses first, then the right six at the end
  EXPECT_TRUE(body->candy_device_lock);
  // The press that solves the device gives the unlock sound instead of the button sound.
  EXPECT_EQ(heard(), Sounds{"se_unlock01"});
  EXPECT_EQ(clip("place_mc/zoom_mc")->currentLabel(), "unlock");
  EXPECT_EQ(roomStage().overviewProp("device_mc")->asClip()->currentLabel(), "unlock");
  tap("candy5_btn");
  EXPECT_EQ(clip("place_mc/zoom_mc")->currentLabel(), "empty");
  EXPECT_EQ(roomStage().overviewProp("device_mc")->asClip()->currentLabel(), "empty");
}

// R R L before leaving and R L L after it join up to the full answer, so the lock would open if
// any input outlived the close-up.
TEST_F(Room01Test, LeavingTheDeviceEmptiesItsInput) {
  openDevice();
  pressKeys("RRL");
  EXPECT_EQ(leftWall()->device_input_array.size(), 3u);
  tap("prev_btn");
  tap("device_btn");
  EXPECT_TRUE(leftWall()->device_input_array.empty());
  pressKeys("RLL");
  EXPECT_FALSE(body->candy_device_lock);
}

TEST_F(Room01Test, TheSwipeHintShowsOnlyPastTenPixelsToTheRight) {
  openDevice();
  rt::DisplayObject* hint = obj("zoom_mc/hint_mc");
  rt::Point start = rt::stageCentre(*obj("hint_btn"));
  ASSERT_EQ(start.x, 320);
  press("hint_btn");
  struct Step {
    double dx;
    bool shown;
    Sounds sounds;
  };
  // Moves are measured from the press point, not from the previous step. Exactly 10 is not enough,
  // 11 is. The sound comes only when the hint turns from hidden to shown, so 30 is silent, while
  // 12 sounds again after the hint was hidden.
  const Step steps[] = {{10, false, {}}, {11, true, {"se_object01"}}, {30, true, {}}, {5, false, {}},
                        {-40, false, {}}, {12, true, {"se_object01"}}};
  for (const Step& s : steps) {
    moveTo({start.x + s.dx, start.y});
    EXPECT_EQ(hint->visible(), s.shown) << "moved " << s.dx;
    EXPECT_EQ(heard(), s.sounds) << "moved " << s.dx;
  }
  // The last step left the hint shown, so this release has to hide it.
  release();
  EXPECT_FALSE(hint->visible());
  EXPECT_EQ(leftWall()->device_hint_xpos, 0);
  EXPECT_TRUE(stage->quiet());  // the per-tick check stopped
}

TEST_F(Room01Test, TheFrameClueShowsOnlyWithTheMagnifierSelected) {
  body->itemGetSet("dart");
  body->itemGetSet("magnify");
  enterPlace("p03_right");
  tap("frame_btn");
  rt::DisplayObject* clue = obj("magnify_mc");
  for (int slot : {0, 1}) {  // nothing in hand, then the dart
    if (slot) tap("m1_btn");
    press("magnify_btn");
    EXPECT_FALSE(clue->visible());
    release();
  }
  // Two presses that showed no clue must not mark the step; below, the mark comes with the press,
  // before the release.
  EXPECT_EQ(steps()[8], 0);
  tap("m3_btn");
  press("magnify_btn");
  EXPECT_TRUE(clue->visible());
  EXPECT_EQ(steps()[8], -1);
  release();
  EXPECT_FALSE(clue->visible());
}

TEST_F(Room01Test, TheKeypadRetiresAHeldMagnifierAndPutsAwayWhatWasInHand) {
  struct Case {
    int magnify, after;
  };
  for (Case c : {Case{0, 0}, Case{1, 2}, Case{2, 2}}) {
    SCOPED_TRACE(c.magnify);
    // Each row needs a new room, as the keypad is already solved and a used magnifier cannot be
    // taken back.
    enterRoom();
    body->itemGetSet("dart");
    body->itemStateSet("magnify", c.magnify);
    // Enters the right code directly, so that ok_btn alone decides.
    body->keta4_input_array = body->keta4_pass_array;
    enterPlace("p03_right");
    tap("m1_btn");
    tap("rack_btn");
    tap("case_input_btn");
    tap("ok_btn");
    EXPECT_EQ(body->itemState("magnify"), c.after);
    // The dart is in hand (1). Retiring a held magnifier empties the hand even though the dart was
    // selected; with nothing to retire, the dart stays there.
    EXPECT_EQ(body->use_item_num, c.magnify == 1 ? 0 : 1);
    EXPECT_EQ(clip("place_mc/zoom_mc")->currentLabel(), "unlock");
  }
}

TEST_F(Room01Test, EnteringTheRoomAgainStartsAfresh) {
  for (const char* item : {"dart", "key01", "coin01"}) body->itemGetSet(item);
  body->candyGetSet(3);
  body->candy_device_lock = true;
  body->keta4_input_array = {1, 2, 3, 4};
  body->keta4_pass_lock = body->machine_gacha_flag = true;
  tap("m1_btn");
  enterRoom();
  for (const auto& [item, state] : body->item_array) EXPECT_EQ(state, 0) << item;
  // Guards the loop above, which would pass on an empty array.
  EXPECT_EQ(body->item_array.size(), 5u);
  for (int n = 1; n <= 5; ++n) EXPECT_FALSE(body->checkerGetCandy(n));
  EXPECT_EQ(body->use_item_num, 0);
  EXPECT_FALSE(body->candy_device_lock);
  EXPECT_FALSE(body->keta4_pass_lock);
  EXPECT_FALSE(body->machine_gacha_flag);
  EXPECT_EQ(body->keta4_input_array, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(steps(), std::vector<int>(15, 0));
}

// If each entry added one more handler to the same button, three rounds would make a single tap
// sound or record several times.
TEST_F(Room01Test, OneTapGivesOneEffectAfterACloseUpWasEnteredSeveralTimes) {
  enterPlace("p02_left");
  for (int i = 0; i < 3; ++i) {
    tap("shelf_btn");
    tap("prev_btn");
    tap("device_btn");
    tap("prev_btn");
  }
  tap("shelf_btn");
  heard();
  tap("shelf_open_btn");
  EXPECT_EQ(heard(), Sounds{"se_lock01"});
  tap("prev_btn");
  tap("device_btn");
  tap("device_R_btn");
  EXPECT_EQ(heard(), Sounds{"se_button01"});
  EXPECT_EQ(leftWall()->device_input_array.size(), 1u);
}

TEST_F(Room01Test, LeavingBeforeTheStartButtonNeverStartsTheMusic) {
  root->removeChild(body);
  // Made by hand instead of through enterRoom(), so the start button is never pressed.
  body = dynamic_cast<Room01Body*>(root->addChild(stage->factory().make("Room01Body")));
  stage->runScripts();
  root->removeChild(body);
  body = nullptr;
  // Gives a late music start the chance to show itself after the room has gone.
  tick();
  for (const auto& s : heard()) EXPECT_NE(s, "bgm_play");
  EXPECT_TRUE(rt::NamedSounds::allPlaying().empty());
  // Puts a live room back, since body was left null.
  enterRoom();
}
