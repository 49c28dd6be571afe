// The eighteen-rooms executable: the window, or headless under a test script (--drive).
#include <cstdlib>
#include <iostream>
#include <memory>

#include "driver_output.hpp"
#include "game.hpp"
#include "options.hpp"
#include "scratch_data_dir.hpp"
#include "rt/app.hpp"
#include "rt/driver.hpp"
#include "rt/record.hpp"
#include "rt/registry.hpp"
#include "rt/sound.hpp"
#include "rt/stage.hpp"
#include "rt/window.hpp"

#include "sdl/mixer_sound.hpp"

namespace {

constexpr int kBadStart = 2;
constexpr const char* kRootSymbol = "AppRoot";
constexpr const char* kWindowTitle = "十八间密室";
constexpr const char* kIconBitmap = "AppIcon.png";

std::string defaultAssets() {
  const char* env = std::getenv("ER_ASSETS");
  return env && *env ? env : ER_ASSETS_DIR;
}

bool seedRecord(const AppOptions& o) {
  if (o.recordSeed.is_null()) return true;
  if (rt::LocalRecord::seed(rt::Application::instance().id(), o.recordSeed)) return true;
  std::cerr << "could not write --record-seed into the record under " << rt::dataDir() << "\n";
  return false;
}

bool loadArt(const std::string& dir, rt::ArtLibrary& lib) {
  rt::ArtErrors errors;
  rt::loadAssets(dir, lib, errors);
  for (const auto& line : errors.lines) std::cerr << line << "\n";
  return errors.ok();
}

void installSound(const rt::ArtLibrary& lib, bool headless) {
  if (!headless) {
    if (auto mixer = rt::MixerSound::tryOpen(lib)) return rt::SoundSystem::install(std::move(mixer));
  }
  rt::SoundSystem::install(std::make_unique<rt::HeadlessSound>(&lib));
}

std::shared_ptr<rt::DisplayObject> makeRoot(rt::Stage& stage) {
  if (stage.library().symbol(kRootSymbol)) return stage.factory().make(kRootSymbol);
  std::cerr << "the art has no " << kRootSymbol << " symbol; driving an empty root\n";
  return std::make_shared<rt::Clip>();
}

// The driver comes first, so the records its queries read are kept from the root's first frame on.
int drive(rt::Stage& stage, const AppOptions& o) {
  stage.setScreenSize(o.screenW ? o.screenW : 1080, o.screenH ? o.screenH : 1920);
  DriverOutput out;
  rt::Driver driver(stage, out.stream(), std::cerr);
  installGameQueries(driver);
  stage.setRoot(makeRoot(stage));
  stage.runScripts();
  return driver.runFile(o.drive);
}

rt::WindowOptions windowOptions(const AppOptions& o) {
  rt::WindowOptions w;
  w.title = kWindowTitle;
  if (o.screenW) w.width = o.screenW, w.height = o.screenH;
  return w;
}

int runGame(const AppOptions& o) {
  if (!o.headless()) {
    // Before art, sound and services start, so their notices do not bury the one line that matters.
    std::string why = rt::displayProblem();
    if (!why.empty()) return rt::reportNoDisplay(why), rt::kNoDisplayExit;
  }
  rt::ArtLibrary lib;
  registerGameClasses(rt::ClassRegistry::instance());
  if (!loadArt(o.assets, lib)) return kBadStart;
  if (!seedRecord(o)) return kBadStart;
  if (!installGameServices(o.services, o.headless()) && !o.services.empty())
    std::cerr << "no services component is built in; --services " << o.services << " is ignored\n";
  if (!o.headless() && !lib.symbol(kRootSymbol)) return rt::runFixtureScene(o.assets, windowOptions(o));
  installSound(lib, o.headless());
  rt::WindowOptions w = windowOptions(o);
  if (!o.headless()) w.icon = rt::renderIcon(lib, kIconBitmap);  // drawn on a stage of its own, before the game's
  rt::Stage stage(lib);
  if (o.headless()) return drive(stage, o);
  // The root's first frame reads the screen size, so it must be the window's before the root exists.
  stage.setScreenSize(w.width, w.height);
  stage.setRoot(stage.factory().make(kRootSymbol));
  stage.runScripts();
  return rt::runWindow(stage, w);
}

}  // namespace

int main(int argc, char** argv) {
  AppOptions options;
  std::string error;
  if (!parseOptions(argc, argv, defaultAssets(), options, error)) {
    std::cerr << error << "\n" << usageText();
    return kBadStart;
  }
  if (options.help) return (std::cout << usageText()), 0;
  ScratchDataDir scratch;
  if (!options.dataDir.empty()) rt::setDataDir(options.dataDir);
  else if (options.headless() && !scratch.open()) return kBadStart;
  try {
    return runGame(options);
  } catch (const std::exception& e) {
    std::cerr << "eighteen-rooms could not start: " << e.what() << "\n";
    return kBadStart;
  }
}
