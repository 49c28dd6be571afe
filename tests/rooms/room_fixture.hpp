// Room 1 played headless on the shipped art: the game area is the screen (640 x 960), taps go through the
// real hit testing, and the sounds heard and the hint steps marked are read back.
//
//   root (plain clip)
//   └─ Room01Body: stage_mc (overview main_mc, place holder zoom_mc), menu_mc, candy_mc, before_mc
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "rooms/register.hpp"
#include "rooms/room01/Room01Body.hpp"
#include "rooms/room01/Room01LeftWallView.hpp"
#include "rooms/room01/Room01RightWallView.hpp"
#include "rooms/room01/Room01Stage.hpp"
#include "rt/driver.hpp"
#include "rt/registry.hpp"
#include "rt/sound.hpp"
#include "rt/stage.hpp"
#include "services/Game.hpp"

class RoomFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerRoomClasses(rt::ClassRegistry::instance()); }

  void SetUp() override {
    rt::ArtErrors errors;
    const std::string assets = ER_SOURCE_DIR "/assets";
    lib.assetsDir = assets;
    for (const char* f : {"/art/engine.json", "/art/room01.json"}) rt::loadArtFile(assets + f, lib, errors);
    rt::loadSoundsFile(assets + "/sounds.json", lib, errors);
    ASSERT_TRUE(errors.ok()) << errors.lines.front();
    // The clear screen is the shell's: the ending frame stays empty here.
    lib.mutableSymbols()["RoomEndingHolder"].layers.clear();
    rt::SoundSystem::install(std::make_unique<rt::HeadlessSound>(&lib));
    stage = std::make_unique<rt::Stage>(lib);
    stage->setScreenSize(640, 960);
    Game::setHintsFile(ER_SOURCE_DIR "/assets/hints.json");
    game = std::make_unique<Game>();
    root = std::make_shared<rt::Clip>();
    stage->setRoot(root);
    enterRoom();
  }

  void TearDown() override { EXPECT_TRUE(stage->errors().empty()) << stage->errors().front(); }

  /// A fresh visit: the old body leaves, a new one is built and set up, the start button tapped.
  void enterRoom() {
    if (body) root->removeChild(body);
    game->currentRoom = 1;
    game->setCurAnsState();
    body = dynamic_cast<Room01Body*>(root->addChild(stage->factory().make("Room01Body")));
    stage->runScripts();
    tap("start_btn");
    heard();
  }

  Room01Stage& roomStage() { return *dynamic_cast<Room01Stage*>(body->stage_mc); }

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
  std::vector<std::string> heard() { return rt::NamedSounds::takeStarted(); }
  std::vector<int> steps() { return game->getCurAnswerState(); }

  std::string stageLabel() { return body->stage_mc->currentLabel(); }
  void enterPlace(const std::string& hotspot) {
    tap(hotspot);
    waitQuiet();
    ASSERT_EQ(stageLabel(), "zoom");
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

  rt::ArtLibrary lib;
  std::unique_ptr<rt::Stage> stage;
  std::unique_ptr<Game> game;
  std::shared_ptr<rt::Clip> root;
  Room01Body* body = nullptr;
};
