// Room 2's own puzzles on the shipped art: the eight-button device (a lit button ignores taps, a wrong
// eighth press or leaving starts the attempt again) and the pattern hint that fades in while held.
//
//   root (plain clip)
//   └─ Room02Body: stage_mc (overview main_mc, place holder zoom_mc), menu_mc, candy_mc, before_mc
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "rooms/register.hpp"
#include "rooms/room02/Room02Body.hpp"
#include "rooms/room02/Room02RightWallView.hpp"
#include "rt/driver.hpp"
#include "rt/registry.hpp"
#include "rt/sound.hpp"
#include "rt/stage.hpp"
#include "services/Game.hpp"

namespace {

using Sounds = std::vector<std::string>;
constexpr int STEP_PATTERN = 8;
constexpr int STEP_BUTTONS = 9;

std::string assetsDir() {
  const char* env = std::getenv("ER_ASSETS");
  return env && *env ? env : ER_SOURCE_DIR "/assets";
}

class Room02Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerRoomClasses(rt::ClassRegistry::instance()); }

  void SetUp() override {
    rt::ArtErrors errors;
    lib.assetsDir = assetsDir();
    // Room 5 draws the candy "pop02" that room 2 shares with it.
    for (const char* f : {"/art/engine.json", "/art/room02.json", "/art/room05.json"})
      rt::loadArtFile(lib.assetsDir + f, lib, errors);
    rt::loadSoundsFile(lib.assetsDir + "/sounds.json", lib, errors);
    ASSERT_TRUE(errors.ok()) << errors.lines.front();
    lib.mutableSymbols()["RoomEndingHolder"].layers.clear();  // the clear screen is the shell's
    rt::SoundSystem::install(std::make_unique<rt::HeadlessSound>(&lib));
    stage = std::make_unique<rt::Stage>(lib);
    stage->setScreenSize(640, 960);
    Game::setHintsFile(ER_SOURCE_DIR "/assets/hints.json");
    game = std::make_unique<Game>();
    game->currentRoom = 2;
    game->setCurAnsState();
    root = std::make_shared<rt::Clip>();
    stage->setRoot(root);
    body = dynamic_cast<Room02Body*>(root->addChild(stage->factory().make("Room02Body")));
    stage->runScripts();
    tap("start_btn");
    heard();
  }

  void TearDown() override { EXPECT_TRUE(stage->errors().empty()) << stage->errors().front(); }

  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      stage->tick();
      rt::SoundSystem::instance().tick();
    }
  }
  void waitQuiet() {
    for (int i = 0; i < 300 && !stage->quiet(); ++i) tick();
  }
  rt::DisplayObject* obj(const std::string& target) { return rt::resolveAny(*stage, target); }
  rt::Clip* clip(const std::string& target) { return obj(target)->asClip(); }
  void press(const std::string& target) { stage->pointerDown(rt::stageCentre(*rt::resolveTappable(*stage, target))); }
  void release() { stage->pointerUp(stage->pointerStage()); }
  void tap(const std::string& target) {
    press(target);
    release();
    tick();
  }
  Sounds heard() { return rt::NamedSounds::takeStarted(); }
  int step(int i) { return game->getCurAnswerState().at(i); }

  void enterPlace(const std::string& hotspot) {
    tap(hotspot);
    waitQuiet();
    ASSERT_EQ(body->stage_mc->currentLabel(), "zoom");
  }
  void openCloseUp(const std::string& place, const std::string& button) {
    enterPlace(place);
    tap(button);
    heard();
  }
  Room02RightWallView* rightWall() { return dynamic_cast<Room02RightWallView*>(obj("place_mc")); }
  int litButtons() {
    int lit = 0;
    for (int n = 1; n <= Room02RightWallView::BUTTON_MAX; ++n)
      lit += obj("b" + std::to_string(n) + "_btn")->alpha() == 1 ? 1 : 0;
    return lit;
  }
  void pressButtons(const std::vector<int>& order) {
    for (int n : order) tap("b" + std::to_string(n) + "_btn");
  }

  rt::ArtLibrary lib;
  std::unique_ptr<rt::Stage> stage;
  std::unique_ptr<Game> game;
  std::shared_ptr<rt::Clip> root;
  Room02Body* body = nullptr;
};

// The answer is 3 6 1 8 2 7 4 5; each row is one run of presses from a freshly entered close-up.
TEST_F(Room02Test, TheButtonDeviceJudgesEightDifferentPresses) {
  struct Case {
    const char* what;
    std::vector<int> presses;
    int lit;
    size_t input;
    Sounds sounds;
  };
  const Case cases[] = {
      {"a lit button ignores taps", {3, 3, 6, 6, 6}, 2, 2, {}},
      {"seven right presses wait for the eighth", {3, 6, 1, 8, 2, 7, 4}, 7, 7, {}},
      {"a wrong eighth press puts every button out", {1, 2, 3, 4, 5, 6, 7, 8}, 0, 0, {"se_button01"}},
      {"a new attempt after a wrong one", {8, 7, 6, 5, 4, 3, 2, 1, 3}, 1, 1, {"se_button01"}},
  };
  enterPlace("p04_right");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tap("button_btn");
    heard();
    pressButtons(c.presses);
    EXPECT_EQ(litButtons(), c.lit);
    EXPECT_EQ(rightWall()->input_button_array.size(), c.input);
    EXPECT_EQ(heard(), c.sounds);
    EXPECT_FALSE(body->button_device_lock);
    EXPECT_EQ(clip("place_mc/zoom_mc")->currentFrame(), 1);
    tap("prev_btn");
  }
  EXPECT_EQ(step(STEP_BUTTONS), 0);
}

TEST_F(Room02Test, LeavingTheButtonDeviceAfterFivePressesStartsAgain) {
  openCloseUp("p04_right", "button_btn");
  pressButtons({3, 6, 1, 8, 2});
  ASSERT_EQ(litButtons(), 5);
  tap("prev_btn");
  tap("button_btn");
  EXPECT_EQ(litButtons(), 0);
  EXPECT_TRUE(rightWall()->input_button_array.empty());
  pressButtons({7, 4, 5});  // the rest of the answer alone is only a new attempt's start
  EXPECT_FALSE(body->button_device_lock);
}

TEST_F(Room02Test, TheRightOrderUnlocksAndMarksOnce) {
  openCloseUp("p04_right", "button_btn");
  pressButtons({3, 6, 1, 8, 2, 7, 4, 5});
  EXPECT_TRUE(body->button_device_lock);
  EXPECT_EQ(heard(), Sounds{"se_unlock01"});
  EXPECT_EQ(step(STEP_BUTTONS), -1);
  EXPECT_EQ(clip("place_mc/zoom_mc")->currentLabel(), "unlock");
  tap("prev_btn");
  tap("button_btn");
  EXPECT_EQ(clip("place_mc/zoom_mc")->currentLabel(), "unlock");  // solved: shown at once
}

// Each row holds the hint button for a number of ticks, then lets go; the first row is a short tap.
TEST_F(Room02Test, ThePatternFadesInWhileHeldAndMarksPastOneTenth) {
  struct Case {
    int ticks;
    double alpha;
    int mark;
  };
  const Case cases[] = {{0, 0, 0}, {10, 0.1, 0}, {11, 0.11, -1}, {150, 1, -1}};
  openCloseUp("p02_left", "device_btn");
  rt::DisplayObject* pattern = obj("zoom_mc/hint_mc");
  ASSERT_EQ(pattern->alpha(), 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ticks);
    press("hint_btn");
    tick(c.ticks);
    EXPECT_NEAR(pattern->alpha(), c.alpha, 1e-9);
    EXPECT_EQ(step(STEP_PATTERN), c.mark);
    release();
    EXPECT_EQ(pattern->alpha(), 0);
    EXPECT_EQ(heard(), Sounds{"se_button01"});  // a release over the button is a tap
    EXPECT_TRUE(stage->quiet());                 // the per-tick fade stopped
  }
}

TEST_F(Room02Test, RollingOffThePatternButtonHidesItSilently) {
  openCloseUp("p02_left", "device_btn");
  press("hint_btn");
  tick(40);
  stage->pointerMove({20, 200});
  tick();
  EXPECT_EQ(obj("zoom_mc/hint_mc")->alpha(), 0);
  release();
  EXPECT_EQ(heard(), Sounds{});
  EXPECT_TRUE(stage->quiet());
}

}  // namespace
