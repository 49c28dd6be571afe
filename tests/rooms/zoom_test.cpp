// The stage's zoom into a place and back: the two tables tick by tick, the integer origin, and a tap
// that comes while a zoom runs.
#include <cmath>

#include "room_fixture.hpp"

namespace {
const int IN[] = {10, 35, 55, 70, 80, 88, 93, 97, 99, 100};
const int OUT[] = {100, 75, 55, 40, 30, 22, 17, 13, 11, 10};
}  // namespace

class ZoomTest : public RoomFixture {
 protected:
  rt::Clip* holder() { return body->stage_mc->childAs<rt::Clip>("zoom_mc"); }
  // The look of one step about the origin (ox, oy): scale s, position origin * (1 - s).
  void expectStep(int percent, double alpha, double ox, double oy) {
    rt::Clip* z = holder();
    ASSERT_NE(z, nullptr);
    double s = percent / 100.0;
    EXPECT_DOUBLE_EQ(z->scaleX(), s);
    EXPECT_DOUBLE_EQ(z->scaleY(), s);
    EXPECT_DOUBLE_EQ(z->x(), ox * (1 - s));
    EXPECT_DOUBLE_EQ(z->y(), oy * (1 - s));
    EXPECT_NEAR(z->alpha(), alpha, 1e-9);
  }
  void zoomIn(const std::string& place) {
    click(place);
    tick(RoomStage::ZOOM_STEPS);
    ASSERT_EQ(stageLabel(), "zoom");
  }
};

// p02_left covers (0, 0, 320, 500): the origin is its centre (160, 250).
TEST_F(ZoomTest, ZoomInFollowsTheInTableAndEndsExactlyInPlace) {
  click("p02_left");
  EXPECT_EQ(stageLabel(), "move");
  EXPECT_EQ(heard(), (std::vector<std::string>{"se_zoom_in"}));
  for (int i = 0; i < 9; ++i) {
    tick();
    expectStep(IN[i], i / 10.0, 160, 250);
    EXPECT_EQ(stageLabel(), "move");
  }
  tick();
  EXPECT_EQ(stageLabel(), "zoom");
  EXPECT_EQ(holder()->x(), 0);
  EXPECT_EQ(holder()->y(), 0);
  EXPECT_EQ(holder()->scaleX(), 1);
  EXPECT_EQ(holder()->alpha(), 1);
  EXPECT_EQ(holder()->currentLabel(), "p02_left");
  EXPECT_TRUE(stage->quiet());
}

TEST_F(ZoomTest, ZoomOutFollowsTheOutTableTowardTheSameOrigin) {
  zoomIn("p02_left");
  click("back_btn");
  EXPECT_EQ(heard(), (std::vector<std::string>{"se_zoom_in"}));  // zooming out is silent
  for (int i = 0; i < 9; ++i) {
    tick();
    expectStep(OUT[i], (10 - i) / 10.0, 160, 250);
  }
  tick();
  EXPECT_EQ(stageLabel(), "main");
  EXPECT_EQ(holder(), nullptr);
}

// The sofa hotspot is 371 wide from x 120: its centre 305.5 zooms from 305.
TEST_F(ZoomTest, AFractionalCentreZoomsFromItsIntegerPart) {
  click("p04_sofa");
  tick();
  EXPECT_EQ(roomStage().place_zoom_xpos, 305);
  EXPECT_EQ(roomStage().place_zoom_ypos, 600);
  expectStep(IN[0], 0, 305, 600);
}

// Both tick handlers once advanced one counter here: the stage could reach "main" while a handler
// still wrote to the removed place, or come back to a place whose back button was never armed.
TEST_F(ZoomTest, BackTapDuringTheZoomInRetracesTheStepsShownToTheOverview) {
  click("p02_left");
  tick(4);  // steps 0..3 shown
  click("back_btn");
  for (int i : {2, 1}) {
    tick();
    expectStep(IN[i], i / 10.0, 160, 250);
  }
  tick();  // the first step's look ends the reversal, as the last table entry ends a zoom
  EXPECT_EQ(stageLabel(), "main");
  EXPECT_EQ(holder(), nullptr);
  EXPECT_TRUE(stage->quiet());
  zoomIn("p03_right");
  EXPECT_TRUE(tappable("back_btn"));
}

// The shrinking place covers its own hotspot's centre; the same place is pressed at a corner it left bare.
TEST_F(ZoomTest, PlacePressDuringTheZoomOutReturnsToAPlaceWithAWorkingBackButton) {
  struct Case {
    const char* place;
    rt::Point at;  // in the overview's coordinates
    double ox;
  };
  for (const Case& c : {Case{"p02_left", {30, 30}, 160}, Case{"p03_right", {480, 250}, 480}}) {
    SCOPED_TRACE(c.place);
    zoomIn("p02_left");
    click("back_btn");
    tick(3);  // steps 100, 75, 55 shown
    rt::DisplayObject* hotspot = obj(c.place);
    pressAt(hotspot->parent()->localToGlobal(c.at));
    release();
    tick();
    expectStep(OUT[1], 0.9, c.ox, 250);
    tick();
    EXPECT_EQ(stageLabel(), "zoom");
    EXPECT_EQ(holder()->currentLabel(), c.place);
    EXPECT_EQ(holder()->scaleX(), 1);
    tap("back_btn");
    waitQuiet();
    EXPECT_EQ(stageLabel(), "main");
  }
}

TEST_F(ZoomTest, ASecondBackTapWhileZoomingOutChangesNothing) {
  zoomIn("p02_left");
  click("back_btn");
  tick(5);
  click("back_btn");
  tick(4);
  expectStep(OUT[8], 0.2, 160, 250);
  tick();
  EXPECT_EQ(stageLabel(), "main");
}

TEST_F(ZoomTest, APressOnAnotherPlaceDuringTheZoomInSwitchesPlaceAndGoesOn) {
  click("p02_left");
  tick(3);
  click("p03_right");
  tick();
  expectStep(IN[3], 0.3, 480, 250);
  tick(6);
  EXPECT_EQ(stageLabel(), "zoom");
  EXPECT_EQ(holder()->currentLabel(), "p03_right");
}

TEST_F(ZoomTest, EveryVisitBuildsAFreshPlaceView) {
  enterPlace("p02_left");
  std::weak_ptr<rt::DisplayObject> first = obj("place_mc")->weak_from_this();
  tap("device_btn");
  tap("device_L_btn");
  tap("prev_btn");
  leavePlace();
  enterPlace("p02_left");
  EXPECT_TRUE(first.expired());
  auto* view = dynamic_cast<Room01LeftWallView*>(obj("place_mc"));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->zoom_place_code, "");
  EXPECT_TRUE(view->device_input_array.empty());
}

// A hotspot, a second tap anywhere in the same frame, the wall again a few frames later: the second tap
// once opened a close-up of the place still zooming in, and the third, re-arming a back button that
// close-up lacks, broke the art contract. Now the zooming place takes no tap but its back button's.
TEST_F(ZoomTest, TapsDuringTheZoomInNeverLeaveThePlaceWithoutItsBackButton) {
  for (int frames = 1; frames <= 3; ++frames)
    for (double y = 20; y < 700; y += 40)
      for (double x = 20; x < 640; x += 40) {
        SCOPED_TRACE(::testing::Message() << "second tap at " << x << ", " << y << ", wall " << frames);
        rt::Point wallCorner = obj("p02_left")->parent()->localToGlobal({30, 30});
        click("p02_left");
        pressAt(body->stage_mc->localToGlobal({x, y}));
        release();
        tick(frames);
        pressAt(wallCorner);
        release();
        waitQuiet();
        ASSERT_TRUE(stage->errors().empty()) << stage->errors().front();
        if (stageLabel() == "main") continue;
        ASSERT_EQ(stageLabel(), "zoom");
        EXPECT_EQ(dynamic_cast<PlaceView*>(obj("place_mc"))->zoom_place_code, "");
        leavePlace();
      }
}

// A press can reach the overview's place while a place is shown: on the column of pixels just past the
// game area, where the overview's hotspot and the place's cover round differently (the monkey found it in
// many rooms). It once zoomed again into the wall standing on a close-up and re-armed a back button the
// close-up lacks. The press is delivered as the stage delivers a hit.
TEST_F(ZoomTest, APressReachingTheOverviewLeavesTheSettledPlaceAlone) {
  enterPlace("p03_right");
  tap("darts_btn");
  heard();
  rt::Event press(rt::ev::PRESS, true);
  stage->guarded([&] { obj("p03_right")->dispatchEvent(press); });
  stage->endPhase();
  waitQuiet();
  ASSERT_TRUE(stage->errors().empty()) << stage->errors().front();
  EXPECT_EQ(stageLabel(), "zoom");
  EXPECT_EQ(dynamic_cast<PlaceView*>(obj("place_mc"))->zoom_place_code, "darts");
  EXPECT_EQ(heard(), Sounds{}) << "no zoom sound";
  tap("prev_btn");
  leavePlace();
}

TEST_F(ZoomTest, TheZoomingPlaceGivesBackItsPartsTapSettingsWhenItSettles) {
  click("p02_left");
  EXPECT_FALSE(tappable("device_btn"));
  EXPECT_TRUE(tappable("back_btn")) << "the reversal stays live";
  tick(RoomStage::ZOOM_STEPS);
  EXPECT_TRUE(tappable("device_btn"));
  auto* back = obj("back_btn")->asContainer();
  EXPECT_FALSE(back->mouseChildren()) << "as the art sets it";
  tap("device_btn");
  EXPECT_TRUE(tappable("prev_btn"));
}
