// Room 11 on the shipped art: every place picture and close-up covers the overview, and the thermometer's
// readings at the pot and the pan go when the finger slides off, leaving the pot and the pan open.
//
//   root (plain clip)
//   └─ Room11Body: stage_mc (overview main_mc, place holder zoom_mc), menu_mc, candy_mc, before_mc
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rooms/engine/RoomStage.hpp"
#include "rooms/register.hpp"
#include "rooms/room11/Room11Body.hpp"
#include "rt/driver.hpp"
#include "rt/registry.hpp"
#include "rt/sound.hpp"
#include "rt/stage.hpp"
#include "services/Game.hpp"

namespace {

class Room11Test : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerRoomClasses(rt::ClassRegistry::instance()); }

  // Rooms 4 and 5 draw the candies "square01" and "stick02" that room 11 shares with them.
  void SetUp() override {
    rt::ArtErrors errors;
    lib.assetsDir = ER_SOURCE_DIR "/assets";
    for (const char* f : {"/art/engine.json", "/art/room04.json", "/art/room05.json", "/art/room11.json"})
      rt::loadArtFile(lib.assetsDir + f, lib, errors);
    rt::loadSoundsFile(lib.assetsDir + "/sounds.json", lib, errors);
    ASSERT_TRUE(errors.ok()) << errors.lines.front();
    lib.mutableSymbols()["RoomEndingHolder"].layers.clear();  // the clear screen is the shell's
    rt::SoundSystem::install(std::make_unique<rt::HeadlessSound>(&lib));
    stage = std::make_unique<rt::Stage>(lib);
    stage->setScreenSize(640, 960);
    Game::setHintsFile(ER_SOURCE_DIR "/assets/hints.json");
    game = std::make_unique<Game>();
    game->currentRoom = 11;
    game->setCurAnsState();
    root = std::make_shared<rt::Clip>();
    stage->setRoot(root);
    body = dynamic_cast<Room11Body*>(root->addChild(stage->factory().make("Room11Body")));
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
  void press(const std::string& target) { stage->pointerDown(rt::stageCentre(*rt::resolveTappable(*stage, target))); }
  void tap(const std::string& target) {
    press(target);
    stage->pointerUp(stage->pointerStage());
    tick();
  }
  void enterPlace(const std::string& hotspot) {
    tap(hotspot);
    for (int i = 0; i < 30 && !stage->quiet(); ++i) tick();
    ASSERT_EQ(body->stage_mc->currentLabel(), "zoom");
  }
  void leavePlace() {
    tap("back_btn");
    for (int i = 0; i < 30 && !stage->quiet(); ++i) tick();
    ASSERT_EQ(body->stage_mc->currentLabel(), "main");
  }
  int step(int i) { return game->getCurAnswerState().at(i); }

  // Taps on a grid over the stage's picture area; none may reach the overview under the shown place.
  void expectCovered(const std::string& where) {
    rt::Container* overview = body->stage_mc->childAs<rt::Container>("main_mc");
    for (double y = 2; y < 704; y += 23)
      for (double x = 2; x < 640; x += 23) {
        rt::DisplayObject* hit = stage->hitTest(body->stage_mc->localToGlobal({x, y}));
        ASSERT_NE(hit, nullptr) << where << " at " << x << ", " << y;
        ASSERT_FALSE(overview->contains(hit)) << where << " lets " << hit->path() << " take a tap at " << x << ", "
                                              << y;
      }
  }

  rt::ArtLibrary lib;
  std::unique_ptr<rt::Stage> stage;
  std::unique_ptr<Game> game;
  std::shared_ptr<rt::Clip> root;
  Room11Body* body = nullptr;
};

TEST_F(Room11Test, EveryClassedSymbolKeepsItsContract) {
  for (const std::string& line : rt::checkContracts(lib, rt::ClassRegistry::instance()))
    if (line.find("room11.json") != std::string::npos) ADD_FAILURE() << line;
}

TEST_F(Room11Test, PlacesAndCloseUpsCoverTheOverview) {
  struct Place {
    const char* hotspot;
    std::vector<const char*> closeUps;
  };
  const Place places[] = {
      {"p02_left", {"bookshelf_btn", "frog_btn", "shelf_btn", "pan_btn"}},
      {"p03_center", {"vase_btn", "device_btn", "gas_btn"}},
      {"p04_right", {"machine_btn"}},
      {"p05_table", {}},
  };
  for (const Place& p : places) {
    enterPlace(p.hotspot);
    expectCovered(p.hotspot);
    for (const char* btn : p.closeUps) {
      tap(btn);
      expectCovered(btn);
      tap("prev_btn");
    }
    leavePlace();
  }
}

// Each row opens a lid and holds the thermometer over what it uncovers, then slides the finger away.
TEST_F(Room11Test, AReadingGoesWhenTheFingerSlidesOffAndTheLidStaysOpen) {
  struct Case {
    const char* place;
    const char* closeUp;  // "" for the table's single picture
    const char* open;
    const char* picture;
    int readingStep;
  };
  const Case cases[] = {{"p05_table", "", "pot_open_btn", "place_mc/main_mc", 5},
                        {"p02_left", "pan_btn", "pan_open_btn", "place_mc/zoom_mc", 7}};
  body->itemGetSet("thermometer01");
  tap("m1_btn");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    enterPlace(c.place);
    if (*c.closeUp) tap(c.closeUp);
    tap(c.open);
    rt::DisplayObject* reading = obj(std::string(c.picture) + "/hint_mc");
    press("hint_btn");
    EXPECT_TRUE(reading->visible());
    EXPECT_EQ(step(c.readingStep), -1);
    stage->pointerMove({600, 40});
    tick();
    EXPECT_FALSE(reading->visible());
    stage->pointerUp(stage->pointerStage());
    tick();
    EXPECT_EQ(obj(c.picture)->asClip()->currentLabel(), "up");
    if (*c.closeUp) tap("prev_btn");
    leavePlace();
  }
}

}  // namespace
