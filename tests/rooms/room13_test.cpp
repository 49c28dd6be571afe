// Room 13 on the shipped art: every place and close-up covers the overview, the slider device's handle
// uncovers each clue exactly as far as it stands from where the drag began, confined to its track, and
// the strip selector's steps.
#include "room_harness.hpp"
#include "rooms/engine/StripSelector.hpp"
#include "rooms/room13/Room13Body.hpp"
#include "rooms/room13/Room13RightWallView.hpp"

namespace {

class Room13Test : public RoomHarness<Room13Body> {
 protected:
  // Rooms 3, 4 and 5 draw the candies "pop03", "square01" and "stick02" that room 13 shares with them.
  Room13Test()
      : RoomHarness(13, "Room13Body", {"room13.json", "room03.json", "room04.json", "room05.json"}) {}

  /// The device close-up with the part fitted, the handle at rest.
  void openFittedDevice() {
    enterPlace("p04_right");
    tap("device_btn");
    body->itemGetSet("parts04");
    tap("menu_mc/m1_btn");
    tap("parts_set_btn");
    heard();
    handle = obj("drag_btn");
    grab = rt::stageCentre(*handle);
    stage->pointerDown(grab);
  }
  /// Moves the held finger by dx, dy stage pixels from the grab, then one frame.
  void dragBy(double dx, double dy = 0) {
    stage->pointerMove({grab.x + dx, grab.y + dy});
    tick();
  }
  double revealed(const std::string& clue) { return obj("zoom_mc/" + clue + "/mask_mc")->width(); }

  rt::DisplayObject* handle = nullptr;
  rt::Point grab;
};

TEST_F(Room13Test, PlacesAndCloseUpsCoverTheOverview) {
  expectPlacesCoverOverview({{"p02_left", {"cabinet_btn", "display_btn", "frog_btn"}},
                             {"p03_center", {"door_btn", "clock_btn", "box_btn"}},
                             {"p04_right", {"device_btn"}},
                             {"p05_table", {"machine_btn"}}});
}

// Each row moves the held handle from its rest at 216; the track runs from 28 to 405.
TEST_F(Room13Test, TheHandleUncoversTheClueOnItsSideAsFarAsItMoved) {
  struct Case {
    double dx;
    double x, left, right;
  };
  const Case cases[] = {{0, 216, 0, 0}, {60, 276, 0, 60}, {189, 405, 0, 189}, {-50, 166, 50, 0}, {-188, 28, 188, 0}};
  openFittedDevice();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    dragBy(c.dx);
    EXPECT_DOUBLE_EQ(handle->x(), c.x);
    EXPECT_DOUBLE_EQ(handle->y(), Room13RightWallView::TRACK_Y);
    EXPECT_NEAR(revealed("hint1_mc"), c.left, 1e-9);
    EXPECT_NEAR(revealed("hint2_mc"), c.right, 1e-9);
  }
  EXPECT_EQ(step(Room13RightWallView::STEP_LEFT_CLUE), -1);
  EXPECT_EQ(step(Room13RightWallView::STEP_RIGHT_CLUE), -1);
}

TEST_F(Room13Test, LettingGoCoversBothCluesAndStopsTheFrameTick) {
  openFittedDevice();
  dragBy(-120);
  ASSERT_GT(revealed("hint1_mc"), 0);
  stage->pointerUp({grab.x - 120, grab.y});
  tick();
  EXPECT_EQ(heard(), Sounds{"se_button01"});
  EXPECT_DOUBLE_EQ(handle->x(), Room13RightWallView::DRAG_START);
  EXPECT_EQ(handle->alpha(), 0);
  EXPECT_EQ(revealed("hint1_mc"), 0);
  EXPECT_EQ(revealed("hint2_mc"), 0);
  EXPECT_TRUE(stage->quiet());
  // The handle no longer follows the finger.
  stage->pointerMove({grab.x + 100, grab.y});
  tick();
  EXPECT_DOUBLE_EQ(handle->x(), Room13RightWallView::DRAG_START);
}

// Moving off the handle is the end of the drag; the clue it showed closes at once.
TEST_F(Room13Test, RollingOffTheHandleEndsTheDragLikeARelease) {
  struct Case {
    const char* what;
    double dx, dy;
  };
  const Case cases[] = {{"past the right end", 260, 0}, {"above the handle", 80, -90}, {"below the handle", -80, 90}};
  openFittedDevice();
  stage->pointerUp(grab);
  heard();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage->pointerDown(grab);
    dragBy(c.dx / 2);
    dragBy(c.dx, c.dy);
    EXPECT_EQ(heard(), Sounds{"se_button01"});
    EXPECT_DOUBLE_EQ(handle->x(), Room13RightWallView::DRAG_START);
    EXPECT_EQ(revealed("hint1_mc") + revealed("hint2_mc"), 0);
    stage->pointerUp({grab.x + c.dx, grab.y + c.dy});
    tick();
    EXPECT_EQ(heard(), Sounds{});
  }
}

TEST(StripSelector, StepsOneCellAndReportsTheEndItStandsAgainst) {
  struct Case {
    int code;
    const char* way;
    StripStep result;
    int after;
  };
  const Case cases[] = {{6, "L", StripStep::Moved, 5},   {6, "R", StripStep::Moved, 7},
                        {1, "L", StripStep::Moved, 0},   {0, "L", StripStep::AtEnd, 0},
                        {16, "R", StripStep::AtEnd, 16}, {15, "R", StripStep::Moved, 16},
                        {6, "", StripStep::Ignored, 6},  {0, "btn", StripStep::Ignored, 0}};
  for (const Case& c : cases) {
    int code = c.code;
    EXPECT_EQ(stripSelectorStepSet(code, c.way, 17), c.result) << c.code << " " << c.way;
    EXPECT_EQ(code, c.after) << c.code << " " << c.way;
  }
}

TEST(StripSelector, CellsOutsideTheStripReadEmpty) {
  const std::vector<std::string> strip = {"coin", "empty", "hat"};
  EXPECT_EQ(stripSelectorLabel(strip, -1), "empty");
  EXPECT_EQ(stripSelectorLabel(strip, 0), "coin");
  EXPECT_EQ(stripSelectorLabel(strip, 2), "hat");
  EXPECT_EQ(stripSelectorLabel(strip, 3), "empty");
}

}  // namespace
