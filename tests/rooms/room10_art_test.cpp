// Room 10's art against its code: its classes keep their contracts, every place picture and close-up
// covers the overview with a picture that takes taps, and every walkthrough step has its hint picture.
//
//   root (plain clip)
//   └─ Room10Body: stage_mc (overview main_mc, place holder zoom_mc), menu_mc, candy_mc, before_mc
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "rooms/engine/RoomStage.hpp"
#include "rooms/register.hpp"
#include "rooms/room10/Room10Body.hpp"
#include "rt/art.hpp"
#include "rt/driver.hpp"
#include "rt/registry.hpp"
#include "rt/sound.hpp"
#include "rt/stage.hpp"
#include "services/Game.hpp"

namespace {

class Room10ArtTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerRoomClasses(rt::ClassRegistry::instance()); }

  void SetUp() override {
    rt::ArtErrors errors;
    lib.assetsDir = ER_SOURCE_DIR "/assets";
    // Rooms 3 and 5 draw the candies "long03" and "pop02" that room 10 shares with them.
    for (const char* f : {"/art/engine.json", "/art/room10.json", "/art/room03.json", "/art/room05.json"})
      rt::loadArtFile(lib.assetsDir + f, lib, errors);
    rt::loadSoundsFile(lib.assetsDir + "/sounds.json", lib, errors);
    ASSERT_TRUE(errors.ok()) << errors.lines.front();
    lib.mutableSymbols()["RoomEndingHolder"].layers.clear();  // the clear screen is the shell's
    rt::SoundSystem::install(std::make_unique<rt::HeadlessSound>(&lib));
    stage = std::make_unique<rt::Stage>(lib);
    stage->setScreenSize(640, 960);
    Game::setHintsFile(ER_SOURCE_DIR "/assets/hints.json");
    game = std::make_unique<Game>();
    game->currentRoom = 10;
    game->setCurAnsState();
    root = std::make_shared<rt::Clip>();
    stage->setRoot(root);
    body = dynamic_cast<Room10Body*>(root->addChild(stage->factory().make("Room10Body")));
    stage->runScripts();
    tap("start_btn");
  }

  void TearDown() override { EXPECT_TRUE(stage->errors().empty()) << stage->errors().front(); }

  void tick() {
    stage->tick();
    rt::SoundSystem::instance().tick();
  }
  void waitQuiet() {
    for (int i = 0; i < 300 && !stage->quiet(); ++i) tick();
  }
  void tap(const std::string& target) {
    rt::Point c = rt::stageCentre(*rt::resolveTappable(*stage, target));
    stage->pointerDown(c);
    stage->pointerUp(c);
    tick();
  }

  // Taps on a grid over the stage's picture area; none may reach the overview under the shown place.
  void expectCovered(const std::string& where) {
    rt::Container* overview = body->stage_mc->childAs<rt::Container>("main_mc");
    for (double y = 2; y < 700; y += 23)
      for (double x = 2; x < 640; x += 23) {
        rt::Point p = body->stage_mc->localToGlobal({x, y});
        rt::DisplayObject* hit = stage->hitTest(p);
        ASSERT_NE(hit, nullptr) << where << " at " << x << ", " << y;
        ASSERT_FALSE(overview->contains(hit)) << where << " lets " << hit->path() << " take a tap at " << x << ", " << y;
      }
  }

  rt::ArtLibrary lib;
  std::unique_ptr<rt::Stage> stage;
  std::unique_ptr<Game> game;
  std::shared_ptr<rt::Clip> root;
  Room10Body* body = nullptr;
};

TEST_F(Room10ArtTest, RoomTenClassesKeepTheirContracts) {
  for (const std::string& line : rt::checkContracts(lib, rt::ClassRegistry::instance()))
    if (line.find("Room10") != std::string::npos || line.find("R10") != std::string::npos) ADD_FAILURE() << line;
}

TEST_F(Room10ArtTest, PlacesAndCloseUpsCoverTheOverview) {
  struct Place {
    const char* hotspot;
    std::vector<const char*> closeUps;
  };
  const Place places[] = {
      {"p02_left", {"umbrella_btn", "rack_btn"}},
      {"p03_center", {"plant_btn", "monitor_btn", "device_btn", "shelf_btn"}},
      {"p04_right", {"chick_btn", "soil_btn"}},
      {"p05_ceiling", {}},
      {"p06_table", {"machine_btn"}},
  };
  for (const Place& p : places) {
    tap(p.hotspot);
    waitQuiet();
    ASSERT_EQ(body->stage_mc->currentLabel(), "zoom") << p.hotspot;
    expectCovered(p.hotspot);
    for (const char* btn : p.closeUps) {
      tap(btn);
      expectCovered(btn);
      tap("prev_btn");
    }
    tap("back_btn");
    waitQuiet();
  }
}

TEST_F(Room10ArtTest, EveryWalkthroughStepHasItsHintPicture) {
  std::ifstream in(ER_SOURCE_DIR "/assets/hints.json");
  const size_t steps = rt::Json::parse(in).at("rooms").at("10").size();
  ASSERT_EQ(steps, 10u);
  const rt::SymbolDef* card = lib.symbol("Room10Hints");
  ASSERT_NE(card, nullptr);
  for (size_t k = 1; k <= steps; ++k) {
    const rt::BitmapDef* picture = lib.bitmap("LV10_" + std::to_string(k) + ".jpg");
    ASSERT_NE(picture, nullptr) << k;
    EXPECT_EQ(picture->symbol, "Room10Hints");
    EXPECT_EQ(picture->frame, static_cast<int>(k));
    EXPECT_EQ(picture->w, 438);
    EXPECT_EQ(picture->h, 410);
  }
  EXPECT_EQ(card->frames, static_cast<int>(steps));
}

}  // namespace
