// The lock rules and name readers every room's puzzles stand on.
#include <gtest/gtest.h>

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/locks.hpp"
#include "rooms/engine/names.hpp"
#include "rt/display.hpp"

TEST(Names, ReadTheArtsInstanceNames) {
  EXPECT_EQ(closeUpCode("darts_btn"), "darts");
  EXPECT_EQ(closeUpCode("key_box_btn"), "key_box");
  EXPECT_EQ(nameNumber("m3_btn", "m"), 3);
  EXPECT_EQ(nameNumber("candy4_mc", "candy"), 4);
  EXPECT_EQ(nameNumber("c12_btn", "c"), 12);
  EXPECT_EQ(nameNumber("mx_btn", "m"), 0);
  EXPECT_EQ(nameNumber("menu_mc", "m"), 0);
  EXPECT_EQ(namePrefix("LT_open_btn"), "LT");
}

// The symbol is the text between the first and the second "_": "after the first _" would read "L_btn"
// and no press could ever match an answer of "L" and "R".
TEST(Names, DeviceButtonSymbolIsBetweenTheFirstTwoUnderscores) {
  EXPECT_EQ(nameSymbol("device_L_btn"), "L");
  EXPECT_EQ(nameSymbol("device_R_btn"), "R");
  EXPECT_EQ(nameSymbol("pad_12"), "12");
  EXPECT_EQ(nameSymbol("plain"), "");
}

TEST(SlidingWindow, OnlyTheLastKCountAndFewerNeverMatch) {
  const std::vector<std::string> answer = {"R", "R", "L"};
  std::vector<std::string> in;
  EXPECT_FALSE(slidingWindowPush(in, "R", 3, answer));
  EXPECT_FALSE(slidingWindowPush(in, "R", 3, answer));  // two of three: never a match
  EXPECT_FALSE(slidingWindowPush(in, "R", 3, answer));
  EXPECT_TRUE(slidingWindowPush(in, "L", 3, answer));    // wrong first, right last three
  EXPECT_EQ(in, (std::vector<std::string>{"R", "R", "L"}));
  EXPECT_FALSE(slidingWindowPush(in, "L", 3, answer));
  EXPECT_EQ(in.size(), 3u);
}

TEST(FixedCount, JudgesOnceTheAnswersLengthIsReached) {
  const std::vector<int> answer = {2, 1, 3};
  std::vector<int> in;
  EXPECT_EQ(fixedCountPush(in, 2, answer), SequenceResult::Pending);
  EXPECT_EQ(fixedCountPush(in, 1, answer), SequenceResult::Pending);
  EXPECT_EQ(fixedCountPush(in, 3, answer), SequenceResult::Right);
  in.clear();
  fixedCountPush(in, 1, answer);
  fixedCountPush(in, 2, answer);
  EXPECT_EQ(fixedCountPush(in, 3, answer), SequenceResult::Wrong);
}

TEST(Cycler, BothFormsStepAndShowTheirValues) {
  struct Case {
    CyclerForm form;
    int max, from, next, frame;
  };
  const Case cases[] = {
      {CyclerForm::A, 4, 0, 1, 1}, {CyclerForm::A, 4, 3, 4, 4}, {CyclerForm::A, 4, 4, 0, 5},
      {CyclerForm::B, 3, 1, 2, 1}, {CyclerForm::B, 3, 3, 1, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cyclerNext(c.form, c.from, c.max), c.next) << "from " << c.from;
    EXPECT_EQ(cyclerFrame(c.form, c.from), c.frame) << "from " << c.from;
  }
}

// Opacity is kept within 0..1 by the runtime, so a fade of small steps ends at exactly 1.
TEST(HoldHintFade, SmallStepsEndExactlyAtOne) {
  rt::Clip clue;
  clue.setAlpha(0);
  double a = 0;
  for (int i = 0; i < 150; ++i) a = holdHintFadeSet(&clue, 0.01);
  EXPECT_EQ(a, 1.0);
}

TEST(HoldHintDrag, PassesOnlyBeyondTenPixelsTheGivenWay) {
  EXPECT_FALSE(holdHintDragPassed(100, 110, DragWay::Right));
  EXPECT_TRUE(holdHintDragPassed(100, 111, DragWay::Right));
  EXPECT_FALSE(holdHintDragPassed(100, 80, DragWay::Right));
  EXPECT_TRUE(holdHintDragPassed(100, 89, DragWay::Left));
  EXPECT_TRUE(holdHintDragPassed(0, 11, DragWay::Down));
  EXPECT_FALSE(holdHintDragPassed(0, 11, DragWay::Up));
}
