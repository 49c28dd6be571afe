// The monkey's runs on the real game: a seed plays the same game every time and its replay plays it
// again; a run that dies is pinned to the event that killed it and shortened to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game.hpp"
#include "rt/registry.hpp"
#include "runner.hpp"
#include "shrink.hpp"

namespace monkey {
namespace {

const rt::ArtLibrary& gameArt() {
  static rt::ArtLibrary lib = [] {
    rt::ArtLibrary l;
    registerGameClasses(rt::ClassRegistry::instance());
    rt::ArtErrors errors;
    rt::loadAssets(std::string(ER_SOURCE_DIR) + "/assets", l, errors);
    return l;
  }();
  return lib;
}

Context context(const std::string& name) {
  Context c;
  c.lib = &gameArt();
  c.walkthroughDir = std::string(ER_SOURCE_DIR) + "/tests/walkthroughs";
  c.outDir = testing::TempDir() + "/monkey_" + name;
  std::filesystem::remove_all(c.outDir);
  std::filesystem::create_directories(c.outDir);
  return c;
}

std::string text(const std::string& path) {
  std::ostringstream s;
  s << std::ifstream(path).rdbuf();
  return s.str();
}

// A guided start plays walkthrough lines through the driver as well as the monkey's own events.
TEST(MonkeyRun, ASeedPlaysTheSameGameAgainAndSoDoesItsReplay) {
  Context ctx = context("same");
  std::string error;
  // Faults of the game are noted, not fatal, so the runs go their whole length.
  ASSERT_TRUE(ctx.allow.add("contract-error,item-back-from-used,refused-change,candy-lost,hint-step-reset,stuck", error));
  uint64_t seed = 1;
  while (planFor(seed, ctx.walkthroughDir).guide.empty()) ASSERT_LT(++seed, 100u);
  const Outcome a = runSeed(ctx, seed, 1500, ctx.outDir + "/a.replay");
  const Outcome b = runSeed(ctx, seed, 1500, ctx.outDir + "/b.replay", true);
  ASSERT_FALSE(a.failure) << a.failure->text();
  EXPECT_EQ(a.events, 1500);
  EXPECT_GT(a.scriptLines, 0);
  EXPECT_EQ(a.digest, b.digest);
  EXPECT_EQ(a.noted, b.noted);
  EXPECT_EQ(text(ctx.outDir + "/a.replay"), text(ctx.outDir + "/b.replay"));
  Replay r;
  ASSERT_TRUE(readReplay(ctx.outDir + "/a.replay", r, error)) << error;
  const Outcome again = runReplay(ctx, r, ctx.outDir + "/replayed", true);
  EXPECT_EQ(again.digest, a.digest);
  EXPECT_EQ(again.events, a.events);
}

TEST(MonkeyRun, AHangIsPinnedToItsEventAndShortenedToIt) {
  Context ctx = context("hang");
  ctx.hangSeconds = 1;
  Replay r;
  r.plan.services = {{"exit", "stay"}};
  r.events = {Event::tick(30), Event::pointer(Event::Kind::Down, 540, 960), Event::pointer(Event::Kind::Up, 540, 960),
              Event::tick(100'000'000), Event::tick(2)};
  const Outcome o = runReplay(ctx, r, ctx.outDir + "/run", true);
  ASSERT_TRUE(o.failure);
  EXPECT_EQ(o.failure->kind, "hang");
  EXPECT_EQ(o.failedAt, 3);
  const Shrunk s = shrink(ctx, r, o, ShrinkBudget{40, 120}, ctx.outDir + "/shrink");
  EXPECT_TRUE(s.reproduced);
  EXPECT_EQ(s.prefix.events.size(), 4u);
  ASSERT_EQ(s.minimal.events.size(), 1u);
  EXPECT_EQ(toLine(s.minimal.events[0]), "tick 100000000");
}

}  // namespace
}  // namespace monkey
