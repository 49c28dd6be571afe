// The item menu, the candy panel with its key, and the four-digit keypad, on room 1's art.
#include "room_fixture.hpp"

#include "rooms/engine/CandyPanel.hpp"

using Sounds = std::vector<std::string>;

// Presses go to slots by number, and the outcome is read from use_item_num (0 when nothing is in
// hand), the slot's highlight and the sounds heard.
class ItemMenuTest : public RoomFixture {
 protected:
  std::string highlight(int slot) { return clip("m" + std::to_string(slot) + "_btn/back_mc")->currentLabel(); }
  // Finds the slot with obj() and presses its centre, since tap() throws for a target that is not
  // tappable, and these tests also press hidden and used slots.
  void pressSlot(int slot) {
    pressAt(rt::stageCentre(*obj("m" + std::to_string(slot) + "_btn")));
    release();
    tick();
  }
};

TEST_F(ItemMenuTest, HiddenAndUsedSlotsIgnorePresses) {
  EXPECT_FALSE(obj("m1_btn")->visible());
  pressSlot(1);
  EXPECT_EQ(body->use_item_num, 0);
  body->itemGetSet("dart");
  // State 2 marks the item as used, and itemUsedSet() then redraws its slot with the "used" label.
  body->itemStateSet("dart", 2);
  body->itemUsedSet();
  EXPECT_EQ(clip("m1_btn")->currentLabel(), "used");
  // Drops the sounds made so far, so the empty list expected below speaks for the second press
  // alone.
  heard();
  pressSlot(1);
  EXPECT_EQ(body->use_item_num, 0);
  EXPECT_EQ(heard(), Sounds{});
}

TEST_F(ItemMenuTest, SlotsShowTheirItemsInTheRoomsOrder) {
  for (const char* item : {"dart", "key01", "magnify", "coin01", "candy_key"}) body->itemGetSet(item);
  const char* expected[] = {"dart", "key01", "magnify", "coin01", "candy_key"};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_TRUE(obj("m" + std::to_string(i) + "_btn")->visible());
    EXPECT_EQ(clip("m" + std::to_string(i) + "_btn/item_mc")->currentLabel(), expected[i - 1]);
  }
}

TEST_F(ItemMenuTest, SelectMovesAndPressingTheSelectedSlotPutsItAwaySilently) {
  body->itemGetSet("dart");
  body->itemGetSet("key01");
  heard();
  pressSlot(1);
  EXPECT_EQ(body->use_item_num, 1);
  EXPECT_EQ(highlight(1), "select");
  EXPECT_EQ(heard(), Sounds{"se_item_menu"});
  pressSlot(2);
  EXPECT_EQ(body->use_item_num, 2);
  EXPECT_EQ(highlight(1), "deselect");
  EXPECT_EQ(highlight(2), "select");
  // One sound for the whole move: slot 1 losing its highlight adds none of its own.
  EXPECT_EQ(heard(), Sounds{"se_item_menu"});
  pressSlot(2);
  EXPECT_EQ(body->use_item_num, 0);
  EXPECT_EQ(highlight(2), "deselect");
  EXPECT_EQ(heard(), Sounds{});
}

// The keypad retiring the magnifier puts away whatever was in hand, here the dart.
TEST_F(ItemMenuTest, ItemUsedDropsTheSelectionEvenOfAnotherSlot) {
  body->itemGetSet("dart");
  body->itemGetSet("magnify");
  pressSlot(1);
  body->itemStateSet("magnify", 2);
  body->itemUsedSet();
  EXPECT_EQ(body->use_item_num, 0);
  EXPECT_FALSE(body->checkerUsingItem("dart"));
  EXPECT_EQ(highlight(1), "select");  // the redraw leaves the highlight alone
  // With use_item_num back at 0, this press selects the dart again, although the slot still looked
  // selected; a press on a slot really in hand would put it away.
  pressSlot(1);
  EXPECT_EQ(body->use_item_num, 1);
}

class CandyPanelTest : public RoomFixture {
 protected:
  rt::Clip* panel() { return body->candy_mc; }
  int slotFrame(int n) { return clip("c" + std::to_string(n) + "_mc")->currentFrame(); }
  // Ticks until the panel reaches `frame`, returning what was heard on the way (the last tick included).
  Sounds tickTo(int frame) {
    Sounds all;
    // Returns an empty list at once if the panel already stands at or past the frame. The panel
    // must be playing towards it, because nothing else ends the loop.
    while (panel()->currentFrame() < frame) {
      tick();
      for (auto& s : heard()) all.push_back(s);
    }
    return all;
  }
};

TEST_F(CandyPanelTest, CandiesInAnyOrderFillTheirOwnSlots) {
  body->candyGetSet(4);
  body->candyGetSet(2);
  // A found candy n moves its slot to frame n + 1, so candy 4 gives frame 5 and candy 2 gives
  // frame 3; the others stay on frame 1.
  const int expected[] = {1, 3, 1, 5, 1};
  for (int i = 1; i <= 5; ++i) EXPECT_EQ(slotFrame(i), expected[i - 1]) << "slot " << i;
  EXPECT_EQ(clip("c4_mc/image_mc")->currentLabel(), "stick01");
  EXPECT_EQ(clip("c1_mc/image_mc")->currentLabel(), "wrap01");  // not found yet: shown dim
  EXPECT_EQ(panel()->currentFrame(), 1);
}

TEST_F(CandyPanelTest, OnlyTheFifthCandyMakesTheKeyWithItsTwoSoundsOnTime) {
  for (int n : {5, 1, 3, 2}) body->candyGetSet(n);
  EXPECT_EQ(panel()->currentFrame(), 1);
  body->candyGetSet(4);
  EXPECT_EQ(panel()->currentLabel(), "making");
  heard();
  // Stopping at 34 leaves a single frame for the next call, which pins the first sound to frame
  // 35. Other sounds may occur before it, so only that one is ruled out at the end.
  Sounds before = tickTo(34);
  EXPECT_EQ(tickTo(35), Sounds{"se_candy_comp01"});
  EXPECT_EQ(tickTo(78), Sounds{});
  EXPECT_EQ(tickTo(79), Sounds{"se_candy_comp02"});
  for (const auto& s : before) EXPECT_NE(s, "se_candy_comp01");
}

TEST_F(CandyPanelTest, TheKeyCanBeTakenFromFrame92Only) {
  for (int n = 1; n <= 5; ++n) body->candyGetSet(n);
  tickTo(91);
  EXPECT_FALSE(tappable("candy_key_btn"));
  tickTo(92);
  tick(3);
  EXPECT_EQ(panel()->currentFrame(), 92);  // it waits for the tap
  heard();
  tap("candy_key_btn");
  EXPECT_EQ(body->itemState("candy_key"), 1);
  EXPECT_EQ(heard(), Sounds{"se_item_get"});
  EXPECT_EQ(panel()->currentLabel(), "empty");
  EXPECT_FALSE(panel()->visible());
  // The key shows in slot 5 though this test picked up no other item: a slot belongs to its item
  // and is not the first free one.
  EXPECT_TRUE(obj("m5_btn")->visible());
}

TEST_F(CandyPanelTest, QuickPickUpsEachLeaveAnEffectThatRemovesItself) {
  auto effects = [&] {
    int n = 0;
    for (auto& c : body->children()) n += dynamic_cast<CandyGet*>(c.get()) != nullptr;
    return n;
  };
  body->candyGetSet(1);
  tick(5);
  body->candyGetSet(2);
  EXPECT_EQ(effects(), 2);
  EXPECT_FALSE(body->children().back()->mouseEnabled());
  // Counted from the second pick-up, this is enough for both effects, as the first is already five
  // frames ahead.
  tick(CandyGet::LAST_FRAME);
  EXPECT_EQ(effects(), 0);
}

class KeypadTest : public RoomFixture {
 protected:
  void openPad() {
    tap("rack_btn");
    tap("case_input_btn");
    ASSERT_TRUE(obj("input_mc")->visible());
  }
  void turn(int wheel, int times) {
    for (int i = 0; i < times; ++i) tap("n" + std::to_string(wheel) + "_btn");
  }
  // Frame 1 of the wheel shows 0 and frame 10 shows 9, hence the minus one.
  int shown(int wheel) { return clip("n" + std::to_string(wheel) + "_btn/number_mc")->currentFrame() - 1; }
  void SetUp() override {
    // The base set-up must come first, as it builds the stage and the body that enterPlace() taps
    // on.
    RoomFixture::SetUp();
    enterPlace("p03_right");
    openPad();
    heard();
  }
};

TEST_F(KeypadTest, AWheelStepsFromNineToZero) {
  turn(1, 9);
  EXPECT_EQ(shown(1), 9);
  turn(1, 1);
  EXPECT_EQ(shown(1), 0);
  // The stored digit wraps as well: after ten taps it is 0, not 10.
  EXPECT_EQ(body->keta4_input_array, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(heard(), Sounds{});
}

TEST_F(KeypadTest, DigitsLastAcrossVisitsOfTheCloseUpAndThePlace) {
  turn(2, 4);
  turn(3, 7);
  tap("close_btn");
  EXPECT_EQ(heard(), Sounds{"se_btn_cancel"});
  EXPECT_FALSE(obj("input_mc")->visible());
  // The close-up has to be left before the place, because back_btn goes with the place's main
  // picture. The digits outlast both since the body holds them, not the place view, which is built
  // anew on each visit.
  tap("prev_btn");
  leavePlace();
  enterPlace("p03_right");
  openPad();
  EXPECT_EQ(shown(1), 0);
  EXPECT_EQ(shown(2), 4);
  EXPECT_EQ(shown(3), 7);
}

TEST_F(KeypadTest, AWrongCodeKeepsTheDigitsTheRightOneUnlocksTheCase) {
  turn(1, 3);
  turn(2, 8);
  tap("ok_btn");
  EXPECT_EQ(heard(), Sounds{"se_lock01"});
  EXPECT_EQ(body->keta4_input_array, (std::vector<int>{3, 8, 0, 0}));
  EXPECT_FALSE(body->keta4_pass_lock);
  // Only wheels 3 and 4 are turned now. The code becomes 3, 8, 1, 5 only if the failed try left
  // the 3 and the 8 standing.
  turn(3, 1);
  turn(4, 5);
  tap("ok_btn");
  EXPECT_TRUE(body->keta4_pass_lock);
  EXPECT_EQ(heard(), Sounds{"se_unlock01"});
  EXPECT_EQ(clip("place_mc/zoom_mc")->currentLabel(), "unlock");
  EXPECT_THROW(obj("input_mc"), rt::DriverError);  // the pad left with the locked frame
  // Leaving the close-up and opening it again checks that the unlocked picture comes from the
  // lasting state and not just from the moment of unlocking.
  tap("prev_btn");
  tap("rack_btn");
  EXPECT_EQ(clip("place_mc/zoom_mc")->currentLabel(), "unlock");
}
