// Room 13 on the shipped art: every place and close-up covers the overview, the slider device's handle
// uncovers each clue exactly as far as it stands from where the drag began, confined to its track, and
// the strip selector's steps.
//
//   root (plain clip)
//   └─ Room13Body: stage_mc (overview main_mc, place holder zoom_mc), menu_mc, candy_mc, before_mc
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rooms/engine/StripSelector.hpp"
#include "rooms/register.hpp"
#include "rooms/room13/Room13Body.hpp"
#include "rooms/room13/Room13RightWallView.hpp"
#include "rt/driver.hpp"
#include "rt/registry.hpp"
#include "rt/sound.hpp"
#include "rt/stage.hpp"
#include "services/Game.hpp"

namespace {

using Sounds = std::vector<std::string>;

class Room13Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerRoomClasses(rt::ClassRegistry::instance()); }

  void SetUp() override {
    rt::ArtErrors errors;
    lib.assetsDir = ER_SOURCE_DIR "/assets";
    // Rooms 3, 4 and 5 draw the candies "pop03", "square01" and "stick02" that room 13 shares with them.
    for (const char* f : {"/art/engine.json", "/art/room13.json", "/art/room03.json", "/art/room04.json",
                          "/art/room05.json"})
      rt::loadArtFile(lib.assetsDir + f, lib, errors);
    rt::loadSoundsFile(lib.assetsDir + "/sounds.json", lib, errors);
    ASSERT_TRUE(errors.ok()) << errors.lines.front();
    lib.mutableSymbols()["RoomEndingHolder"].layers.clear();  // the clear screen is the shell's
    rt::SoundSystem::install(std::make_unique<rt::HeadlessSound>(&lib));
    stage = std::make_unique<rt::Stage>(lib);
    stage->setScreenSize(640, 960);
    Game::setHintsFile(ER_SOURCE_DIR "/assets/hints.json");
    game = std::make_unique<Game>();
    game->currentRoom = 13;
    game->setCurAnsState();
    root = std::make_shared<rt::Clip>();
    stage->setRoot(root);
    body = dynamic_cast<Room13Body*>(root->addChild(stage->factory().make("Room13Body")));
    stage->runScripts();
    tap("start_btn");
  }

  void TearDown() override { EXPECT_TRUE(stage->errors().empty()) << stage->errors().front(); }

  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      stage->tick();
      rt::SoundSystem::instance().tick();
    }
  }
  rt::DisplayObject* obj(const std::string& target) { return rt::resolveAny(*stage, target); }
  void tap(const std::string& target) {
    rt::Point c = rt::stageCentre(*rt::resolveTappable(*stage, target));
    stage->pointerDown(c);
    stage->pointerUp(c);
    tick();
  }
  Sounds heard() { return rt::NamedSounds::takeStarted(); }
  int step(int i) { return game->getCurAnswerState().at(i); }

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
  // Taps on a grid over the stage's picture area; none may reach the overview under the shown place.
  void expectCovered(const std::string& where) {
    auto* overview = body->stage_mc->childAs<rt::Container>("main_mc");
    for (double y = 2; y < 700; y += 23)
      for (double x = 2; x < 640; x += 23) {
        rt::DisplayObject* hit = stage->hitTest(body->stage_mc->localToGlobal({x, y}));
        ASSERT_NE(hit, nullptr) << where << " at " << x << ", " << y;
        ASSERT_FALSE(overview->contains(hit)) << where << " lets " << hit->path() << " take a tap at " << x << ", "
                                              << y;
      }
  }
  void enterPlace(const std::string& hotspot) {
    tap(hotspot);
    for (int i = 0; i < 30 && !stage->quiet(); ++i) tick();
    ASSERT_EQ(body->stage_mc->currentLabel(), "zoom");
  }

  double revealed(const std::string& clue) { return obj("zoom_mc/" + clue + "/mask_mc")->width(); }

  rt::ArtLibrary lib;
  std::unique_ptr<rt::Stage> stage;
  std::unique_ptr<Game> game;
  std::shared_ptr<rt::Clip> root;
  Room13Body* body = nullptr;
  rt::DisplayObject* handle = nullptr;
  rt::Point grab;
};

TEST_F(Room13Test, PlacesAndCloseUpsCoverTheOverview) {
  struct Place {
    const char* hotspot;
    std::vector<const char*> closeUps;
  };
  const Place places[] = {{"p02_left", {"cabinet_btn", "display_btn", "frog_btn"}},
                          {"p03_center", {"door_btn", "clock_btn", "box_btn"}},
                          {"p04_right", {"device_btn"}},
                          {"p05_table", {"machine_btn"}}};
  for (const Place& p : places) {
    enterPlace(p.hotspot);
    expectCovered(p.hotspot);
    for (const char* btn : p.closeUps) {
      tap(btn);
      expectCovered(btn);
      tap("prev_btn");
    }
    tap("back_btn");
    for (int i = 0; i < 30 && !stage->quiet(); ++i) tick();
  }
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
