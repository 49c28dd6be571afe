// One room played headless on the shipped art: the game area is the screen (640 x 960), taps go through the
// real hit testing, and the sounds heard and the hint steps marked are read back.
//
//   root (plain clip)
//   └─ RoomNNBody: stage_mc (overview main_mc, place holder zoom_mc), menu_mc, candy_mc, before_mc
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rooms/engine/RoomStage.hpp"
#include "rooms/register.hpp"
#include "rt/driver.hpp"
#include "rt/registry.hpp"
#include "rt/sound.hpp"
#include "rt/stage.hpp"
#include "services/Game.hpp"

using Sounds = std::vector<std::string>;

/// A place's hotspot on the overview and the close-up buttons shown from it.
struct CoverPlace {
  const char* hotspot;
  std::vector<const char*> closeUps;
};

/// The art and sounds folder: $ER_ASSETS when set, as for the game, else the source tree's.
inline std::string roomAssetsDir() {
  const char* env = std::getenv("ER_ASSETS");
  return env && *env ? env : ER_SOURCE_DIR "/assets";
}

/// Every room's art file, for a room whose pictures borrow candies from several others.
inline std::vector<std::string> allRoomArt() {
  std::vector<std::string> files;
  for (int r = 1; r <= 18; ++r) files.push_back((r < 10 ? "room0" : "room") + std::to_string(r) + ".json");
  return files;
}

template <class Body>
class RoomHarness : public ::testing::Test {
 protected:
  /// `art` is the art files loaded after engine.json, in order: other rooms' files draw the shared candies.
  RoomHarness(int room, std::string bodySymbol, std::vector<std::string> art)
      : room_(room), bodySymbol_(std::move(bodySymbol)), art_(std::move(art)) {}

  static void SetUpTestSuite() { registerRoomClasses(rt::ClassRegistry::instance()); }

  void SetUp() override {
    loadArt();
    if (HasFatalFailure()) return;
    rt::SoundSystem::install(std::make_unique<rt::HeadlessSound>(&lib));
    rt::NamedSounds::keepStarted(true);  // heard() reads them
    stage = std::make_unique<rt::Stage>(lib);
    stage->setScreenSize(640, 960);
    Game::setHintsFile(ER_SOURCE_DIR "/assets/hints.json");
    game = std::make_unique<Game>();
    root = std::make_shared<rt::Clip>();
    stage->setRoot(root);
    enterRoom();
  }

  void TearDown() override {
    if (stage) {
      EXPECT_TRUE(stage->errors().empty()) << stage->errors().front();
    }
  }

  /// A fresh visit: the old body leaves, a new one is built and set up, the start button tapped.
  void enterRoom() {
    if (body) root->removeChild(body);
    game->currentRoom = room_;
    game->setCurAnsState();
    body = dynamic_cast<Body*>(root->addChild(stage->factory().make(bodySymbol_)));
    ASSERT_NE(body, nullptr) << bodySymbol_;
    stage->runScripts();
    tap("start_btn");
    heard();
  }

  RoomStage& roomStage() { return *body->stage_mc; }
  std::string stageLabel() { return body->stage_mc->currentLabel(); }

  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) {
      stage->tick();
      rt::SoundSystem::instance().tick();
    }
  }
  void waitQuiet(int most = 300) {
    for (int i = 0; i < most && !stage->quiet(); ++i) tick();
  }

  rt::DisplayObject* obj(const std::string& target) { return rt::resolveAny(*stage, target); }
  rt::Clip* clip(const std::string& target) { return obj(target)->asClip(); }
  bool tappable(const std::string& target) {
    try {
      rt::resolveTappable(*stage, target);
      return true;
    } catch (const rt::DriverError&) {
      return false;
    }
  }

  void pressAt(rt::Point p) { stage->pointerDown(p); }
  void press(const std::string& target) { pressAt(rt::stageCentre(*rt::resolveTappable(*stage, target))); }
  void moveTo(rt::Point p) {
    stage->pointerMove(p);
    tick();
  }
  void release() { stage->pointerUp(stage->pointerStage()); }
  /// Press and release at the target's centre, no frame after it.
  void click(const std::string& target) {
    rt::Point c = rt::stageCentre(*rt::resolveTappable(*stage, target));
    stage->pointerDown(c);
    stage->pointerUp(c);
  }
  /// A click, then one frame (the driver's tap).
  void tap(const std::string& target) {
    click(target);
    tick();
  }

  /// The sounds started since the last call.
  Sounds heard() { return rt::NamedSounds::takeStarted(); }
  std::vector<int> steps() { return game->getCurAnswerState(); }
  int step(int i) { return game->getCurAnswerState().at(i); }

  void enterPlace(const std::string& hotspot) {
    tap(hotspot);
    waitQuiet();
    ASSERT_EQ(stageLabel(), "zoom") << hotspot;
  }
  void leavePlace() {
    tap("back_btn");
    waitQuiet();
    ASSERT_EQ(stageLabel(), "main");
  }
  /// Puts an item in hand as if it had been found and selected in the menu.
  void hold(const std::string& item, int slot) {
    body->itemGetSet(item);
    tap("m" + std::to_string(slot) + "_btn");
    heard();
  }

  // Taps on a grid over the stage's picture area; none may reach the overview under the shown place.
  void expectCovered(const std::string& where) {
    auto* overview = body->stage_mc->template childAs<rt::Container>("main_mc");
    for (double y = 2; y < 700; y += 23)
      for (double x = 2; x < 640; x += 23) {
        rt::DisplayObject* hit = stage->hitTest(body->stage_mc->localToGlobal({x, y}));
        ASSERT_NE(hit, nullptr) << where << " at " << x << ", " << y;
        ASSERT_FALSE(overview->contains(hit)) << where << " lets " << hit->path() << " take a tap at " << x << ", "
                                              << y;
      }
  }
  /// Every place picture and each of its close-ups covers the overview.
  void expectPlacesCoverOverview(const std::vector<CoverPlace>& places) {
    for (const CoverPlace& p : places) {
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

  rt::ArtLibrary lib;
  std::unique_ptr<rt::Stage> stage;
  std::unique_ptr<Game> game;
  std::shared_ptr<rt::Clip> root;
  Body* body = nullptr;

 private:
  void loadArt() {
    rt::ArtErrors errors;
    lib.assetsDir = roomAssetsDir();
    rt::loadArtFile(lib.assetsDir + "/art/engine.json", lib, errors);
    for (const std::string& f : art_) rt::loadArtFile(lib.assetsDir + "/art/" + f, lib, errors);
    rt::loadSoundsFile(lib.assetsDir + "/sounds.json", lib, errors);
    ASSERT_TRUE(errors.ok()) << errors.lines.front();
    // The clear screen is the shell's: the ending frame stays empty here.
    lib.mutableSymbols()["RoomEndingHolder"].layers.clear();
  }

  int room_;
  std::string bodySymbol_;
  std::vector<std::string> art_;
};
