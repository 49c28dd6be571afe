// Shared set-ups of the services tests: a fake native component, and a small world with a stage, the
// services art, a main content clip holding a fresh record, the hint tracker and the driver for taps.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "rt/art.hpp"
#include "rt/driver.hpp"
#include "rt/ext.hpp"
#include "rt/record.hpp"
#include "rt/registry.hpp"
#include "rt/sound.hpp"
#include "rt/stage.hpp"
#include "services/Game.hpp"
#include "services/SDKManager.hpp"
#include "services/StandIn.hpp"
#include "services/register.hpp"
#include "shell/MainContent.hpp"

namespace svctest {

// A component that answers each call with a programmed result and keeps the calls in order.
struct FakeContext : rt::ExtensionContext {
  std::vector<std::pair<std::string, std::vector<rt::Json>>> calls;
  std::map<std::string, rt::Json> results;
  rt::Json call(const std::string& name, const std::vector<rt::Json>& args) override {
    calls.emplace_back(name, args);
    auto it = results.find(name);
    return it == results.end() ? rt::Json() : it->second;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (auto& c : calls) out.push_back(c.first);
    return out;
  }
  // The texts of the kyt_log calls, in order.
  std::vector<std::string> logs() const {
    std::vector<std::string> out;
    for (auto& c : calls)
      if (c.first == "kyt_log") out.push_back(c.second.at(0).get<std::string>());
    return out;
  }
};

/// Installs a fresh FakeContext as the component and resets the services singletons around a test.
struct FakeServices : ::testing::Test {
  std::shared_ptr<FakeContext> ctx = std::make_shared<FakeContext>();
  std::string askedId, askedType;
  void SetUp() override {
    SDKManager::destroyInstance();
    rt::installExtensionProvider([this](const std::string& id, const std::string& type) {
      askedId = id, askedType = type;
      return ctx;
    });
  }
  void TearDown() override {
    SDKManager::destroyInstance();
    rt::installExtensionProvider(nullptr);
  }
};

inline std::string freshDir(const std::string& tag) {
  static int n = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("er-services-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(++n));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir.string();
}

// The world's root (class-less, so no shell code runs):
//   Root
//   ├── bar       PromptReview (prompt, review, options)
//   └── main_mc   a bare MainContent added by code, holding share_obj
// Bitmaps LV1_1.jpg .. LV1_3.jpg exist; the other hint pictures do not.
inline const char* kWorldArt = R"({"symbols": {
  "Root": {"layers": [{"name": "bar", "spans": [{"id": 1, "name": "bar", "symbol": "PromptReview", "x": 300, "y": 20}]}]},
  "Pic": {"layers": [{"name": "p", "spans": [{"id": 1, "shape": {"type": "rect", "w": 40, "h": 40, "fill": "#888888"}}]}]}},
  "bitmaps": {"LV1_1.jpg": {"symbol": "Pic", "w": 438, "h": 410}, "LV1_2.jpg": {"symbol": "Pic", "w": 438, "h": 410},
              "LV1_3.jpg": {"symbol": "Pic", "w": 438, "h": 410}}})";

struct World {
  std::string dir = freshDir("world");
  rt::ArtLibrary lib;
  std::unique_ptr<rt::Stage> stage;
  std::unique_ptr<Game> game;
  std::shared_ptr<MainContent> main;
  std::ostringstream out, err;
  std::unique_ptr<rt::Driver> driver;

  explicit World(const rt::Json& scenario = rt::Json::object(), int room = 1, bool headless = true) {
    rt::setDataDir(dir);
    rt::SoundSystem::install(std::make_unique<rt::HeadlessSound>());
    ServicesStandIn::keepRecords(true);  // the driver's queries come later, but read the calls from the start
    rt::NamedSounds::keepStarted(true);
    SDKManager::destroyInstance();
    std::vector<std::string> problems;
    rt::installExtensionProvider([s = ServicesScenario::fromJson(scenario, problems), headless](
                                     const std::string&, const std::string&) {
      return std::make_shared<ServicesStandIn>(s, headless);
    });
    registerServicesClasses(rt::ClassRegistry::instance());
    rt::ArtErrors errors;
    rt::loadArtFile(std::string(ER_SOURCE_DIR) + "/assets/art/services.json", lib, errors);
    rt::loadArtText(kWorldArt, "world.json", lib, errors);
    rt::resolveArt(lib, errors);
    EXPECT_TRUE(errors.ok()) << testing::PrintToString(errors.lines);
    stage = std::make_unique<rt::Stage>(lib);
    Game::setHintsFile(std::string(ER_SOURCE_DIR) + "/assets/hints.json");
    game = std::make_unique<Game>();
    game->currentRoom = room;
    game->setCurAnsState();
    main = std::make_shared<MainContent>();
    main->setName("main_mc");
    main->share_obj = rt::LocalRecord::open("world");
    SDKManager::getInstance();
    auto root = stage->factory().make("Root");
    root->asContainer()->addChild(main);
    stage->setRoot(root);
    stage->runScripts();
    driver = std::make_unique<rt::Driver>(*stage, out, err);
    installServicesQueries(*driver);
  }
  ~World() {
    driver.reset();
    stage.reset();
    SDKManager::destroyInstance();
    rt::installExtensionProvider(nullptr);
    std::filesystem::remove_all(dir);
  }

  rt::LocalRecord& record() { return *main->share_obj; }
  std::string run(const std::string& line) { return driver->runLine(line, 1); }
  rt::Json query(const std::string& q) { return driver->query(q); }
  rt::DisplayObject* obj(const std::string& t) { return rt::resolveAny(*stage, t); }
  ServicesStandIn& standIn() { return *ServicesStandIn::current(); }
  // The class names of the panels on top of the root, bottom to top.
  std::vector<std::string> panels() const {
    std::vector<std::string> names;
    for (auto& c : stage->root()->asContainer()->children())
      if (c->name() != "bar" && c->name() != "main_mc") names.push_back(c->symbolName);
    return names;
  }
};

}  // namespace svctest
