// The monkey's replay format, its allowances and delta debugging: what a failing run leaves behind
// must read back exactly, and shortening must keep just what the failure needs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "checks.hpp"
#include "plan.hpp"
#include "shrink.hpp"

namespace monkey {
namespace {

// Sends events through toLine and fromLine, and whole replays through writeReplay and readReplay
// on files in the test's temporary folder. It also parses allowances and matches them against
// problems, and lets ddmin shorten a list by asking a predicate again and again. Events count as
// the same when their lines are equal, and plans when their headers are, so these checks see just
// what the text format carries.
bool sameEvent(const Event& a, const Event& b) { return toLine(a) == toLine(b); }

TEST(MonkeyEvents, EveryKindReadsBackFromItsLine) {
  // Covers what a text format loses easily: negative coordinates, an empty payload, quotes and
  // spaces, a byte that is not valid UTF-8, and a # inside a script line.
  const std::vector<Event> all = {
      Event::pointer(Event::Kind::Down, 540, -12), Event::pointer(Event::Kind::Move, 0, 2000),
      Event::pointer(Event::Kind::Up, -5, 7), Event::tick(96), Event::of(Event::Kind::Back),
      Event::of(Event::Kind::Deactivate), Event::of(Event::Kind::Activate), Event::status("OnLogout", ""),
      Event::status("OnPlayVideoSuc", "{\"videoResult\": [1, \"a b\"]} trailing \xff"),
      Event::of(Event::Kind::FaultOn), Event::of(Event::Kind::FaultOff), Event::of(Event::Kind::Restart),
      Event::script("until screen == \"title\" 400  # a comment")};
  for (const Event& e : all) {
    std::string error;
    auto back = fromLine(toLine(e), error);
    ASSERT_TRUE(back) << toLine(e) << ": " << error;
    EXPECT_TRUE(sameEvent(*back, e)) << toLine(e) << " came back as " << toLine(*back);
    EXPECT_EQ(back->payload, e.payload);
  }
}

TEST(MonkeyEvents, MalformedLinesAreRefusedWithAReason) {
  for (const char* line : {"jump 1 2", "down 1", "up x y", "tick", "tick -3", "status", ""}) {
    // Declared inside the loop so that a reason left from the previous line cannot satisfy the
    // check.
    std::string error;
    EXPECT_FALSE(fromLine(line, error)) << line;
    EXPECT_FALSE(error.empty()) << line;
  }
}

TEST(MonkeyReplay, FileReadsBackTheStartAndEveryEvent) {
  Replay r;
  r.plan.seed = 77, r.plan.screenW = 768, r.plan.screenH = 1024, r.plan.overlays = false;
  r.plan.record = {{"complete_number", 4}, {"tipsNum", 0}};
  r.plan.services = {{"delay", 3}, {"video", "never"}};
  r.plan.walkthrough = "room05.drive", r.plan.walkthroughLines = 41, r.plan.guide = "room05_locks.drive";
  // The payload "{" is unbalanced on purpose: the replay has to carry it as text, not as JSON.
  r.events = {Event::tick(2), Event::status("OnInitSuc", "{"), Event::of(Event::Kind::Restart)};
  const std::string path = testing::TempDir() + "/monkey_roundtrip.replay";
  ASSERT_TRUE(writeReplay(path, r));
  Replay back;
  std::string error;
  ASSERT_TRUE(readReplay(path, back, error)) << error;
  EXPECT_EQ(replayHeader(back.plan), replayHeader(r.plan));
  ASSERT_EQ(back.events.size(), r.events.size());
  for (size_t i = 0; i < r.events.size(); ++i) EXPECT_TRUE(sameEvent(back.events[i], r.events[i]));
}

TEST(MonkeyReplay, ABrokenFileNamesItsLine) {
  const std::string path = testing::TempDir() + "/monkey_broken.replay";
  // A screen width of 0, an unknown event after the events line, and an event where the header is
  // still being read.
  for (const char* text : {"seed 1\nscreen 0 5\nevents\n", "seed 1\nevents\ntick 1\nhop\n", "seed 1\ntick 1\n"}) {
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // readReplay opens it.
    std::ofstream(path) << text;
    Replay r;
    std::string error;
    EXPECT_FALSE(readReplay(path, r, error)) << text;
    EXPECT_NE(error.find(path), std::string::npos) << error;
  }
}

TEST(MonkeyAllowances, KindRoomAndTextNarrowWhatIsNoted) {
  Allowances a;
  std::string error;
  // Commas separate the items. Text after a colon must occur in the problem's detail, and a number
  // after @ must equal its room.
  ASSERT_TRUE(a.add("contract-error:back_btn,item-back-from-used@9", error)) << error;
  EXPECT_TRUE(a.allows({"contract-error", 3, "place_mc at frame 6 has no child \"back_btn\""}));
  EXPECT_FALSE(a.allows({"contract-error", 3, "has no child \"ok_btn\""}));
  EXPECT_TRUE(a.allows({"item-back-from-used", 9, "sunglass01 went from 2 to 1"}));
  EXPECT_FALSE(a.allows({"item-back-from-used", 12, "paper01 went from 2 to 1"}));
  EXPECT_FALSE(a.allows({"crash", 0, ""}));
  // Rooms 0 and 19 lie just outside the accepted range.
  for (const char* bad : {"no-such-kind", "candy-lost@0", "candy-lost@19"}) {
    Allowances b;
    EXPECT_FALSE(b.add(bad, error)) << bad;
  }
}

// The failure needs ticks 7 and 23 of 40, in that order; everything else goes.
TEST(MonkeyDdmin, KeepsOnlyTheEventsTheFailureNeeds) {
  std::vector<Event> events;
  for (int i = 1; i <= 40; ++i) events.push_back(Event::tick(i));
  int tests = 0;
  // Fails when 7 comes before 23. A missing tick gives -1: without 23 the test is at(7) < -1,
  // which is false, so both ticks have to stay.
  auto fails = [&](const std::vector<Event>& ev) {
    ++tests;
    auto at = [&](int n) {
      for (size_t i = 0; i < ev.size(); ++i)
        if (ev[i].frames == n) return static_cast<int>(i);
      return -1;
    };
    return at(7) >= 0 && at(7) < at(23);
  };
  const auto kept = ddmin(events, fails, [] { return false; });
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].frames, 7);
  EXPECT_EQ(kept[1].frames, 23);
  // Starts the count afresh, so the budget of three tests applies to the second run alone.
  tests = 0;
  const auto early = ddmin(events, fails, [&] { return tests >= 3; });
  EXPECT_TRUE(fails(early)) << "a spent budget still returns a failing set";
}

}  // namespace
}  // namespace monkey
