// The rule of room 12's picture frame (the release-count lock): entries come with presses, and only the
// end of an open press, with the full count in, is judged.
#include <gtest/gtest.h>

#include <vector>

#include "rooms/engine/ReleaseCountLock.hpp"

namespace {

const std::vector<int> kAnswer = {2, 4, 1, 3, 4, 1};

struct Case {
  const char* what;
  std::vector<int> before;  // entries pressed before the last press
  int last;                 // the last press
  SequenceResult expected;  // the judgement at that press's end
};

TEST(Room12FrameLock, EndOfPressJudgesOnlyTheFullCount) {
  const Case cases[] = {
      {"first press", {}, 2, SequenceResult::Pending},
      {"fifth press, even on the right track", {2, 4, 1, 3}, 4, SequenceResult::Pending},
      {"sixth press in order", {2, 4, 1, 3, 4}, 1, SequenceResult::Right},
      {"sixth press off by the last corner", {2, 4, 1, 3, 4}, 2, SequenceResult::Wrong},
      {"right corners in another order", {4, 2, 1, 3, 4}, 1, SequenceResult::Wrong},
  };
  for (const Case& c : cases) {
    std::vector<int> input = c.before;
    bool open = false;
    releaseCountPushSet(input, open, c.last);
    EXPECT_TRUE(open) << c.what;
    EXPECT_EQ(releaseCountEndCheck(input, open, kAnswer), c.expected) << c.what;
    EXPECT_FALSE(open) << c.what;
  }
}

// A roll-out and the release after it both end the same press: the second finds none open.
TEST(Room12FrameLock, RollOutThenReleaseIsJudgedOnce) {
  std::vector<int> input = {2, 4, 1, 3, 4};
  bool open = false;
  releaseCountPushSet(input, open, 2);
  EXPECT_EQ(releaseCountEndCheck(input, open, kAnswer), SequenceResult::Wrong);
  EXPECT_EQ(releaseCountEndCheck(input, open, kAnswer), SequenceResult::Pending);
  EXPECT_EQ(input.size(), 6u);
}

}  // namespace
