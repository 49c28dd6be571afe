// Timelines: instance spans, go-to semantics, frame-script order and stop frames.
#include <algorithm>
#include <vector>

#include "fixture.hpp"

namespace {

// Steps small symbols through their frames and checks which child instances exist, which frame
// scripts run and in what order, and how keyed values are applied. Probe clips append to the
// shared g_log, which SetUp clears and some tests clear again to see only later entries. Building
// a World already runs the frame-1 scripts. A later go-to swaps the children at once, but the
// tests call runScripts() before they read the log for it.
std::vector<std::string> g_log;

// Logs its frame-1 set-up with its name and whether its child "kid" is already built.
struct Probe : rt::Clip {
  Probe() {
    addFrameScript(1, [this] { g_log.push_back("setup " + name() + (child("kid") ? " +kid" : "")); });
    addFrameScript(3, [this] { g_log.push_back("frame3 " + name()); });
  }
};

// Stops itself by script on frame 2. The Halt symbol has four frames and no stop frames, so only
// this script can hold it there.
struct Stopper : rt::Clip {
  Stopper() {
    addFrameScript(2, [this] { stop(); });
  }
};

struct TimelineTest : ::testing::Test {
  void SetUp() override {
    g_log.clear();
    rt::ClassRegistry::instance().add("Probe", [] { return std::make_shared<Probe>(); });
    rt::ClassRegistry::instance().add("Stopper", [] { return std::make_shared<Stopper>(); });
    lib.sym("Leaf").shape(fx::box(10, 10), 1, 1);
    lib.sym("Kid").cls("Probe").frames(1).shape(fx::box(10, 10), 1, 1);
    //  Holder (Probe, 4 frames)
    //  ├─ a: Kid  frames 1-2     (span 1)
    //  ├─ b: Kid  frames 3-4     (span 2)
    //  └─ kid: Kid frames 1-4    (layer 1)
    lib.sym("Holder").cls("Probe").frames(4).label("start", 1).label("mid", 3).stops(1)
        .child("a", "Kid", 1, 2).child("b", "Kid", 3, 4).child("kid", "Kid", 1, 4, 1);
    lib.sym("Root").frames(1).child("holder", "Holder", 1, 1);
  }
  fx::Lib lib;
};

TEST_F(TimelineTest, ParentSetUpRunsBeforeChildrenAndSeesThemBuilt) {
  fx::World w(lib.lib);
  ASSERT_GE(g_log.size(), 3u);
  // The entries for a and kid have no suffix because those clips have no child of that name. b is
  // absent, as its span starts at frame 3.
  EXPECT_EQ(g_log[0], "setup holder +kid");
  EXPECT_EQ(g_log[1], "setup a");
  EXPECT_EQ(g_log[2], "setup kid");
}

TEST_F(TimelineTest, SpanKeepsItsInstanceAndLeavingRebuilds) {
  fx::World w(lib.lib);
  auto* holder = w.root().require<rt::Clip>("holder");
  auto* kid = holder->child("kid");
  // The value 42 marks this instance: a rebuilt kid would be back at its keyed x of 0.
  kid->setX(42);
  holder->gotoAndStop(2);
  EXPECT_EQ(holder->child("kid"), kid);
  EXPECT_EQ(holder->child("kid")->x(), 42);
  auto* a = holder->child("a");
  holder->gotoAndStop(3);
  EXPECT_EQ(holder->child("a"), nullptr);
  EXPECT_NE(holder->child("b"), nullptr);
  holder->gotoAndStop(1);
  ASSERT_NE(holder->child("a"), nullptr);
  EXPECT_NE(holder->child("a"), a) << "re-entering a span must build a fresh instance";
}

TEST_F(TimelineTest, ContainerSentAtOnceToFrameKSetsUpOnlyFrameKsChild) {
  lib.sym("Root2").frames(1);
  fx::World w(lib.lib, "Root2");
  g_log.clear();
  auto holder = w.stage.factory().make("Holder");
  holder->setName("h");
  // The jump comes before the clip is added to the stage, so no frame-1 script has had a chance to
  // run.
  holder->asClip()->gotoAndStop(3);
  w.root().addChild(holder);
  w.stage.runScripts();
  // Gives the entry's index, or the log's size when it is missing, which is how the checks below
  // express "never logged".
  auto at = [&](const std::string& s) { return std::find(g_log.begin(), g_log.end(), s) - g_log.begin(); };
  EXPECT_EQ(at("setup h"), static_cast<long>(g_log.size())) << "frame 1 was left before its script ran";
  EXPECT_EQ(at("setup a"), static_cast<long>(g_log.size())) << "frame 1's child is never set up";
  EXPECT_LT(at("frame3 h"), at("setup b")) << "the parent's script runs before its new child's";
}

TEST_F(TimelineTest, GoToTheShownFrameDoesNothingAndLabelsResolve) {
  fx::World w(lib.lib);
  auto* holder = w.root().require<rt::Clip>("holder");
  holder->gotoAndStop("mid");
  // Runs the scripts owed for frame 3 before the log is cleared, so anything logged later would
  // come from the second go-to.
  w.stage.runScripts();
  g_log.clear();
  holder->gotoAndStop(3);
  w.stage.runScripts();
  EXPECT_TRUE(g_log.empty());
  holder->gotoAndStop(4);
  // Frame 4 has no label of its own, so currentLabel() falls back to "mid" on frame 3 while
  // currentFrameLabel() stays empty.
  EXPECT_EQ(holder->currentLabel(), "mid") << "nearest label at or before the frame";
  EXPECT_EQ(holder->currentFrameLabel(), "");
  EXPECT_THROW(holder->gotoAndStop("nowhere"), rt::ArtContractError);
}

TEST_F(TimelineTest, PlayingLoopsAndStopsAtStopFramesAndScripts) {
  lib.sym("Loop").frames(3);
  lib.sym("Halt").cls("Stopper").frames(4);
  lib.sym("Marked").frames(4).stops(3);
  lib.sym("Root3").child("loop", "Loop", 1, 1).child("halt", "Halt", 1, 1).child("marked", "Marked", 1, 1);
  fx::World w(lib.lib, "Root3");
  auto* loop = w.root().require<rt::Clip>("loop");
  auto* halt = w.root().require<rt::Clip>("halt");
  auto* marked = w.root().require<rt::Clip>("marked");
  EXPECT_TRUE(loop->isPlaying()) << "a new clip with several frames plays";
  // halt reaches frame 2 on the first tick and marked reaches frame 3 on the second; the remaining
  // ticks must leave both where they are.
  for (int i = 0; i < 5; ++i) w.stage.tick();
  EXPECT_EQ(loop->currentFrame(), 3);  // 1 -> 2 -> 3 -> 1 -> 2 -> 3
  EXPECT_EQ(halt->currentFrame(), 2);
  EXPECT_FALSE(halt->isPlaying());
  EXPECT_EQ(marked->currentFrame(), 3);
  EXPECT_FALSE(marked->isPlaying());
}

TEST_F(TimelineTest, TweenedSpansInterpolateAndStaticSpansKeepCodeValues) {
  lib.sym("Mover").frames(5).child("m", "Leaf", 1, 5).child("s", "Leaf", 1, 5, 1, 7, 7);
  // child() writes a single key at the span's first frame, so the second key has to be added to
  // the definition directly.
  auto& sp = lib.lib.mutableSymbols()["Mover"].layers[0].spans[0];
  rt::KeyDef k;
  // Frame 3 lies halfway between the keys at 1 and 5: x goes 0 to 100 and gives 50, alpha 1 to 0
  // gives 0.5, scaleX 1 to 3 gives 2.
  k.frame = 5;
  k.x = 100;
  k.alpha = 0;
  k.scaleX = 3;
  sp.keys[0].alpha = 1;
  sp.keys.push_back(k);
  lib.sym("Root4").child("mover", "Mover", 1, 1);
  fx::World w(lib.lib, "Root4");
  auto* mover = w.root().require<rt::Clip>("mover");
  mover->require("s")->setX(50);
  mover->gotoAndStop(3);
  EXPECT_DOUBLE_EQ(mover->require("m")->x(), 50);
  EXPECT_DOUBLE_EQ(mover->require("m")->alpha(), 0.5);
  EXPECT_DOUBLE_EQ(mover->require("m")->scaleX(), 2) << "a member first keyed later eases in from its default";
  EXPECT_DOUBLE_EQ(mover->require("s")->x(), 50) << "a static span leaves code-set values alone";
}

TEST_F(TimelineTest, MissingChildIsAContractErrorNamingClipFrameAndName) {
  fx::World w(lib.lib);
  auto* holder = w.root().require<rt::Clip>("holder");
  try {
    holder->require("nope_btn");
    // Reached only if require() returned instead of throwing.
    FAIL();
  } catch (const rt::ArtContractError& e) {
    std::string m = e.what();
    EXPECT_NE(m.find("holder"), std::string::npos) << m;
    EXPECT_NE(m.find("frame 1"), std::string::npos) << m;
    EXPECT_NE(m.find("nope_btn"), std::string::npos) << m;
  }
  // Through the stage's guard it is reported, not fatal.
  w.stage.guarded([&] { holder->require("nope_btn"); });
  // The count is one because the first throw was caught by the test itself, outside the guard.
  EXPECT_EQ(w.stage.errors().size(), 1u);
}

}  // namespace
