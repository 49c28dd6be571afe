// The door and the candy machine of room 1: what each tap does in each state, and the animations that
// hide the leave button and ignore taps until their callbacks.
#include "room_fixture.hpp"

#include "rooms/engine/ItemMenu.hpp"
#include "rooms/engine/PropClips.hpp"

using Sounds = std::vector<std::string>;

// Plays room 1's door and candy machine through simulated taps and ticks, then checks item states,
// sounds, clip labels and hidden buttons. Each fixture's SetUp walks to its prop and calls heard()
// to drop the entry sounds, since heard() gives the sounds since its last call. Tests write item
// states straight into the body to reach the case they need, then let a tap or a run of ticks do
// the rest.
class DoorTest : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    enterPlace("p03_right");
    tap("door_btn");  // the main picture's door opens the door close-up
    heard();
  }
  rt::Clip* door() { return clip("place_mc/zoom_mc"); }
};

// The rows share one room, so their order matters: a used key cannot go back to 0 or 1, and the
// escape row leaves the door playing, so it comes last.
TEST_F(DoorTest, EachTapDoesWhatTheKeysStateSays) {
  struct Case {
    const char* what;
    int keyState;
    bool selected;
    Sounds sounds;
    int keyAfter;
    bool escapes;
  };
  const Case cases[] = {
      {"no key", 0, false, {"se_lock01"}, 0, false},
      {"key held, not in hand", 1, false, {"se_lock01"}, 1, false},
      {"key in hand", 1, true, {"se_unlock01"}, 2, false},
      {"key used", 2, false, {"se_door_open"}, 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    body->itemStateSet("candy_key", c.keyState);
    body->menu_mc->menuViewSet();
    // Slot 5 is the candy key; setting the number directly stands in for a tap on the menu.
    if (c.selected) body->use_item_num = 5;
    tap("door_btn");
    EXPECT_EQ(heard(), c.sounds);
    EXPECT_EQ(body->itemState("candy_key"), c.keyAfter);
    EXPECT_EQ(door()->isPlaying(), c.escapes);
    EXPECT_EQ(obj("prev_btn")->visible(), !c.escapes);
    if (c.selected) {
      EXPECT_EQ(body->use_item_num, 0);
    }
  }
}

TEST_F(DoorTest, TheEscapeIgnoresTapsStopsTheMusicAtFrame21AndEndsAt47) {
  body->itemStateSet("candy_key", 2);
  // Taken before the tap, because the loop below presses a stage point instead of a named button.
  rt::Point centre = rt::stageCentre(*obj("door_btn"));
  tap("door_btn");
  heard();
  // Stops one frame short of the sound frame, so the silence covers every frame before it and the
  // single tick further down lands exactly on it.
  while (door()->currentFrame() < EscapeClip::SOUND_FRAME - 1) {
    pressAt(centre);
    release();
    tick();
  }
  EXPECT_EQ(heard(), Sounds{});
  EXPECT_FALSE(obj("prev_btn")->visible());
  EXPECT_TRUE(rt::NamedSounds::allPlaying().size() >= 1);
  tick();
  EXPECT_EQ(door()->currentFrame(), EscapeClip::SOUND_FRAME);
  EXPECT_EQ(heard(), Sounds{"se_escape"});
  EXPECT_FALSE(body->ch_sound_effect_obj.playing("bgm_play"));
  EXPECT_EQ(stageLabel(), "zoom");
  // With the frames in the test's name this is 47 - 21 = 26 ticks.
  tick(EscapeClip::ENDING_FRAME - EscapeClip::SOUND_FRAME);
  EXPECT_EQ(stageLabel(), "ending");
}

class MachineTest : public RoomFixture {
 protected:
  void SetUp() override {
    RoomFixture::SetUp();
    enterPlace("p05_machine");
    heard();
  }
  // Looked up on each call, since entering the place again makes a new picture and a kept pointer
  // would be stale.
  rt::Clip* machine() { return clip("place_mc/main_mc"); }
};

// The accepted coin goes last: it ends as used (2), and that state cannot be set back for another
// row.
TEST_F(MachineTest, TheCoinSlotTakesOnlyTheCoinInHand) {
  struct Case {
    const char* what;
    int coinState;
    bool selected;
    Sounds sounds;
    std::string label;
  };
  const Case cases[] = {
      {"no coin", 0, false, {}, ""},
      {"coin held, not in hand", 1, false, {}, ""},
      {"coin in hand", 1, true, {"se_object01"}, "coin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    body->itemStateSet("coin01", c.coinState);
    if (c.selected) body->use_item_num = 4;
    tap("coin_btn");
    EXPECT_EQ(heard(), c.sounds);
    EXPECT_EQ(machine()->currentLabel(), c.label);
  }
  EXPECT_EQ(body->itemState("coin01"), 2);
  EXPECT_EQ(steps()[11], -1);
  // The overview has its own machine clip, which must change along with the place's picture.
  EXPECT_EQ(roomStage().overviewProp("machine_mc")->asClip()->currentLabel(), "coin");
}

TEST_F(MachineTest, TheTurnHidesTheBackButtonUntilTheCandyIsOut) {
  // SetUp has already entered the place, so the picture there was drawn without the coin; only
  // leaving and entering again shows the new state.
  body->itemStateSet("coin01", 2);
  leavePlace();
  enterPlace("p05_machine");  // a new picture shows "coin" from the state
  ASSERT_EQ(machine()->currentLabel(), "coin");
  heard();
  tap("gacha_btn");
  EXPECT_EQ(heard(), Sounds{"se_gacha"});
  EXPECT_FALSE(obj("back_btn")->visible());
  rt::Point middle = rt::stageCentre(*machine());
  // A press on every frame of the turn must neither restart it nor take anything early.
  while (machine()->currentFrame() < GachaClip::SOUND_FRAME - 1) {
    pressAt(middle);
    release();
    tick();
  }
  tick();
  EXPECT_EQ(heard(), Sounds{"se_gacha"});  // the second play restarts the one channel
  EXPECT_EQ(rt::NamedSounds::allPlaying(), (Sounds{"bgm_play", "se_gacha"}));
  tick(GachaClip::FINISH_FRAME - GachaClip::SOUND_FRAME);
  EXPECT_TRUE(obj("back_btn")->visible());
  EXPECT_TRUE(body->machine_gacha_flag);
  EXPECT_EQ(machine()->currentLabel(), "candy");
  tap("candy2_btn");
  EXPECT_TRUE(body->checkerGetCandy(2));
  EXPECT_EQ(machine()->currentLabel(), "empty");
  EXPECT_EQ(roomStage().overviewProp("machine_mc")->asClip()->currentLabel(), "empty");
}
