// The document root's application-wide listeners: the rewarded-video result and the back key.
#include <gtest/gtest.h>

#include "rt/app.hpp"
#include "services/GameDispatcher.hpp"
#include "services/GameEvent.hpp"
#include "shell_game.hpp"

using rt::Json;

namespace {
// Counts hint-count events for as long as it lives. The dispatcher is shared by the whole program,
// so the destructor has to take the listener off again. Otherwise a later event would call into a
// destroyed object.
struct FlushCounter : rt::Owner {
  int n = 0;
  void onFlush(rt::Event&) { ++n; }
  FlushCounter() { GameDispatcher::dispatcher().addListener(GameEvent::FLUSH_TIPS_NUM, this, &FlushCounter::onFlush); }
  ~FlushCounter() override { GameDispatcher::dispatcher().removeListenersOf(this); }
};

std::vector<Json> named(ShellGame& g, const std::string& name) {
  std::vector<Json> out;
  for (auto& c : g.q("calls"))
    if (c["name"] == name) out.push_back(c);
  return out;
}
}  // namespace

TEST(VideoResult, OneHintForAnyPositiveResultAndNothingElse) {
  // The result is only tested for being above zero and is not an amount: "2" and 7 still add one
  // hint. Numbers and numeric texts count, but true, an array, a nested object or a missing key
  // add nothing.
  struct Row {
    const char* payload;
    int added;
  } rows[] = {{R"({"videoResult":"1"})", 1}, {R"({"videoResult":"2"})", 1}, {R"({"videoResult":"0"})", 0},
              {R"({"videoResult":"-1"})", 0}, {R"({"videoResult":"abc"})", 0}, {R"({"videoResult":7})", 1},
              {R"({"other":1})", 0}, {R"({"videoResult":true})", 0}, {R"({"videoResult":[1]})", 0},
              {R"({"videoResult":{"videoResult":1}})", 0}};
  for (const Row& r : rows) {
    ShellGame game;
    game.toTitle();
    // Made after the title is reached, so events from the start-up are not counted.
    FlushCounter flushes;
    ASSERT_EQ(game.run(std::string("status OnPlayVideoSuc ") + r.payload), "ok") << r.payload;
    // The 2 is the hint count a fresh record starts with.
    EXPECT_EQ(game.q("record.tipsNum"), 2 + r.added) << r.payload;
    EXPECT_EQ(named(game, "kyt_toast").size(), size_t(r.added)) << r.payload;
    EXPECT_EQ(flushes.n, r.added) << r.payload;
  }
}

TEST(VideoResult, TwoRewardsAddTwoHintsWithTwoToasts) {
  ShellGame game;
  game.toTitle();
  FlushCounter flushes;
  ASSERT_EQ(game.run(R"(status OnPlayVideoSuc {"videoResult":1})"), "ok");
  ASSERT_EQ(game.run(R"(status OnPlayVideoSuc {"videoResult":1})"), "ok");
  EXPECT_EQ(game.q("record.tipsNum"), 4);
  auto toasts = named(game, "kyt_toast");
  ASSERT_EQ(toasts.size(), 2u);
  EXPECT_EQ(toasts[0]["arg"], "你获得1个提示，请在游戏中查收！");
  EXPECT_EQ(flushes.n, 2);
}

TEST(VideoResult, ARewardBeforeTheRecordIsOpenIsIgnored) {
  ShellGame game;
  ASSERT_EQ(game.run("tick 5"), "ok");
  // Makes sure the reward really comes early, while no screen is up yet. The reward is then
  // dropped rather than kept for later, so the count below is still the starting 2.
  ASSERT_EQ(game.q("screen"), nullptr);
  ASSERT_EQ(game.run(R"(status OnPlayVideoSuc {"videoResult":1})"), "ok");
  game.toTitle();
  EXPECT_EQ(game.q("record.tipsNum"), 2);
  EXPECT_TRUE(named(game, "kyt_toast").empty());
}

TEST(BackKey, OpensTheServicesExitThenSubmitsTheExitOnEveryScreen) {
  ShellGame game;
  // One game passes through all three moments: the wait at the end of each round brings it to the
  // next one.
  for (const char* when : {"preloader", "transition", "title"}) {
    // Drops the calls made so far, so that the two counted below come from the key alone.
    game.q("calls");
    ASSERT_EQ(game.run("key back"), "ok") << when;
    std::vector<Json> cs = game.nativeCalls();
    ASSERT_EQ(cs.size(), 2u) << when;
    EXPECT_EQ(cs[0]["name"], "kyt_exit") << when;
    EXPECT_EQ(cs[1]["name"], "kyt_submitExtraData") << when;
    EXPECT_EQ(Json::parse(cs[1]["arg"].get<std::string>())["dataType"], 5) << when;
    // The screen goes on as if nothing happened.
    const char* next = std::string(when) == "preloader" ? "in_title" : "title";
    ASSERT_TRUE(game.until(next)) << when;
  }
  // Leaving is left to the service's exit call. The key itself does not ask the application to
  // quit.
  EXPECT_FALSE(rt::Application::instance().quitRequested());
}
