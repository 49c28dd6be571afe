// Hit testing and the press / release / tap / roll-out rules.
#include <vector>

#include "fixture.hpp"

namespace {

// Plays presses, moves and releases against overlapping and neighbouring objects and checks which
// one is hit and which events it gets, in order. TouchTest builds the scene afresh for each test
// and sets the alpha, visibility and mouse flags that decide the hits. Recorder subscribes to the
// pointer events of a source and logs each under a given name, so tests can compare whole
// sequences. Events outside the watched objects leave no trace in the log.
struct Recorder : rt::Owner {
  std::vector<std::string> log;
  void watch(rt::EventSource& src, const std::string& who) {
    for (const char* t : {rt::ev::PRESS, rt::ev::RELEASE, rt::ev::TAP, rt::ev::ROLL_OUT, rt::ev::RELEASE_OUTSIDE})
      src.addListener(t, this, {this, who + t}, [this, who, t](rt::Event& e) {
        // Keeps an entry only when the watched source is itself the target, so an event that
        // reaches it from another object is not counted.
        if (e.currentTarget == e.target) log.push_back(std::string(t) + " " + who);
      });
  }
};

//  Root
//  ├─ under  (Button, 0..100)        bottom
//  ├─ ghost  (Button, 0..100, alpha 0)
//  ├─ hidden (Button, 200..300, invisible)
//  ├─ group  (Group at 400, mouseChildren off) ─ part (Button)
//  └─ pane   (Button at 200, mouse-disabled) ─ shape only
struct TouchTest : ::testing::Test {
  void SetUp() override {
    lib.sym("Button").frames(1).shape(fx::box(100, 100), 1, 1);
    lib.sym("Group").frames(1).child("part", "Button", 1, 1);
    lib.sym("Root").frames(1)
        .child("under", "Button", 1, 1, 0, 0, 0)
        .child("ghost", "Button", 1, 1, 1, 0, 0)
        .child("hidden", "Button", 1, 1, 2, 200, 200)
        .child("group", "Group", 1, 1, 3, 400, 0)
        .child("pane", "Button", 1, 1, 4, 200, 0);
    // The World makes its Root in the constructor, so the library must be filled before this
    // point.
    w = std::make_unique<fx::World>(lib.lib);
    w->root().require("ghost")->setAlpha(0);
    w->root().require("hidden")->setVisible(false);
    w->root().require<rt::Container>("group")->setMouseChildren(false);
    w->root().require("pane")->setMouseEnabled(false);
  }
  std::string hitName(double x, double y) {
    auto* t = w->stage.hitTest({x, y});
    return t ? t->name() : "";
  }
  // Declared before w, so it is destroyed after the World that was built on it.
  fx::Lib lib;
  std::unique_ptr<fx::World> w;
};

TEST_F(TouchTest, HitRules) {
  struct Case { double x, y; const char* want; const char* why; };
  const Case cases[] = {
      {50, 50, "ghost", "alpha 0 still takes taps and covers what is below"},
      {250, 250, "", "hidden objects take no taps"},
      {450, 50, "group", "children-take-taps off makes the container the target"},
      {250, 50, "", "a mouse-disabled object lets the tap through"},
      {50, 500, "", "nothing there"},
  };
  for (auto& c : cases) EXPECT_EQ(hitName(c.x, c.y), c.want) << c.why;
  w->root().require("ghost")->setVisible(false);
  EXPECT_EQ(hitName(50, 50), "under") << "once the cover is hidden the one below is hit";
}

TEST_F(TouchTest, TapNeedsPressAndReleaseOnTheSameMountedTarget) {
  Recorder rec;
  rec.watch(*w->root().require("ghost"), "ghost");
  rec.watch(*w->root().require("group"), "group");
  w->tap(50, 50);
  w->press(50, 50);
  // The release lands on group, which gets the mouseUp, while ghost, where the press began, gets
  // releaseOutside. Neither gets a click.
  w->release(450, 50);
  std::vector<std::string> want{"mouseDown ghost", "mouseUp ghost", "click ghost", "mouseDown ghost",
                                "mouseUp group", "releaseOutside ghost"};
  EXPECT_EQ(rec.log, want);
}

TEST_F(TouchTest, RollOutOncePerPress) {
  Recorder rec;
  rec.watch(*w->root().require("ghost"), "ghost");
  w->press(50, 50);
  // (60, 60) is still inside ghost, so nothing is raised; (600, 600) is the first point outside
  // it.
  w->moveTo(60, 60);
  w->moveTo(600, 600);
  w->moveTo(700, 700);
  // Coming back before the release still makes a tap, even though rollOut was already sent.
  w->release(50, 50);
  std::vector<std::string> want{"mouseDown ghost", "rollOut ghost", "mouseUp ghost", "click ghost"};
  EXPECT_EQ(rec.log, want);
}

// A press cancelled by deactivation left holds and drags behind: it must end as a release outside would.
TEST_F(TouchTest, CancelledPressLeftHoldsBehind) {
  struct Case {
    const char* what;
    bool movedOut;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"held still", false, {"mouseDown ghost", "rollOut ghost", "releaseOutside ghost", "mouseUp ghost"}},
      {"already rolled out", true, {"mouseDown ghost", "rollOut ghost", "releaseOutside ghost", "mouseUp ghost"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new recorder for each case: the previous one dies at the end of its pass, and dead owners
    // are not called.
    Recorder rec;
    rec.watch(*w->root().require("ghost"), "ghost");
    w->press(50, 50);
    if (c.movedOut) w->moveTo(600, 600);
    // Cancelling sends rollOut only if the pointer had not already left, then releaseOutside, so
    // both cases end with the same log.
    w->stage.cancelPress();
    EXPECT_FALSE(w->stage.pressed());
    w->release(50, 50);  // the finger lifted later: a release on what is hit, no tap
    EXPECT_EQ(rec.log, c.want);
  }
}

TEST_F(TouchTest, TargetRemovedWhileHeldGetsNoTap) {
  Recorder rec;
  rec.watch(*w->root().require("ghost"), "ghost");
  w->press(50, 50);
  w->root().require("ghost")->removeFromParent();
  w->release(50, 50);
  // The release now falls on under, which is not watched. The removed ghost gets neither mouseUp
  // nor releaseOutside.
  std::vector<std::string> want{"mouseDown ghost"};
  EXPECT_EQ(rec.log, want);
}

TEST_F(TouchTest, ScreenMappingShowAllWithAlignment) {
  w->stage.setScreenSize(1080, 1920);  // 640x960 scaled by 1.6875 leaves 300 px spare height
  EXPECT_DOUBLE_EQ(w->stage.screenScale(), 1.6875);
  // The width allows 1080/640 = 1.6875 and the height 2, and the smaller wins. The stage is then
  // 1620 px high and half of the spare 300 goes above it.
  EXPECT_DOUBLE_EQ(w->stage.screenOffset().y, 150);
  w->stage.setAlign(rt::Align::Bottom);
  EXPECT_DOUBLE_EQ(w->stage.screenOffset().y, 300);
  // Undoes offset and scale: 540/1.6875 = 320, and (1920 - 300)/1.6875 = 960.
  rt::Point p = w->stage.screenToStage({540, 1920});
  EXPECT_DOUBLE_EQ(p.x, 320);
  EXPECT_DOUBLE_EQ(p.y, 960);
}

TEST_F(TouchTest, DragFollowsThePointerKeepingTheGrabOffsetWithinLimits) {
  auto* g = w->root().require("group");
  // The group stands at (400, 0), so the press grabs it 10 units in on both axes.
  w->press(410, 10);
  // The limits allow x from 300 to 500 and, with height 0, only y 0.
  g->startDrag(rt::Rect{300, 0, 200, 0});
  w->moveTo(460, 90);
  EXPECT_DOUBLE_EQ(g->x(), 450);
  EXPECT_DOUBLE_EQ(g->y(), 0) << "held within the limits";
  // 900 less the grab offset of 10 would be 890, which is held at 500.
  w->moveTo(900, 0);
  EXPECT_DOUBLE_EQ(g->x(), 500);
  g->stopDrag();
  w->moveTo(410, 10);
  EXPECT_DOUBLE_EQ(g->x(), 500);
}

}  // namespace
