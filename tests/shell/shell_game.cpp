// The in-process game used by the shell's tests.
#include "shell_game.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "fixture_room.hpp"
#include "rt/app.hpp"
#include "rt/record.hpp"
#include "rt/registry.hpp"
#include "rt/sound.hpp"
#include "services/SDKManager.hpp"
#include "services/register.hpp"
#include "shell/AppRoot.hpp"
#include "shell/MainContent.hpp"
#include "shell/register.hpp"

namespace {
// Assembles a complete game over a temporary folder and takes it apart again. The constructor's
// order matters: data folder and record, then art and classes, then services and sound, then stage
// and driver, and AppRoot last, since its scripts run at once and need the rest in place. Tests
// act through the driver by run, q and until. Record settings, sound and the SDK singleton belong
// to the process, so two games alive together would disturb each other.
std::string freshDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "shell-test-XXXXXX").string();
  // mkdtemp overwrites the XXXXXX in place, so it needs the string's own writable buffer.
  char* made = ::mkdtemp(tmpl.data());
  return made ? made : tmpl;
}

void loadArt(rt::ArtLibrary& lib) {
  rt::ArtErrors errors;
  rt::loadAssets(ER_SOURCE_DIR "/assets", lib, errors);
  rt::loadArtFile(ER_SOURCE_DIR "/tests/shell/fixture_room.json", lib, errors);
  rt::resolveArt(lib, errors);
  // Art errors fail the test but do not stop construction.
  for (auto& l : errors.lines) ADD_FAILURE() << l;
}
}  // namespace

std::string recordFile(const std::string& dataDir) {
  return dataDir + "/" + rt::Application::instance().id() + ".json";
}

ShellGameOptions withSeed(rt::Json seed, rt::Json services) {
  ShellGameOptions o;
  o.seed = std::move(seed);
  o.services = std::move(services);
  return o;
}

ShellGameOptions withScreen(int width, int height) {
  ShellGameOptions o;
  o.width = width;
  o.height = height;
  return o;
}

ShellGameOptions withFile(std::string recordText) {
  ShellGameOptions o;
  o.seedFile = std::move(recordText);
  return o;
}

ShellGame::ShellGame(ShellGameOptions o) : dataDir_(freshDir()) {
  rt::setDataDir(dataDir_);
  // The fault switch is static and could still be on from a test that ran fault flush on.
  rt::LocalRecord::setFlushFault(false);
  if (!o.seedFile.empty()) std::ofstream(recordFile(dataDir_)) << o.seedFile;
  if (!o.seed.is_null()) rt::LocalRecord::seed(rt::Application::instance().id(), o.seed);
  loadArt(lib_);
  installFixtureRoom(lib_);
  registerShellClasses(rt::ClassRegistry::instance());
  registerServicesClasses(rt::ClassRegistry::instance());
  std::string scenario;
  if (!o.services.is_null()) {
    scenario = dataDir_ + "/scenario.json";
    std::ofstream(scenario) << o.services.dump();
  }
  installServicesStandIn(scenario, true);
  rt::SoundSystem::install(std::make_unique<rt::HeadlessSound>(&lib_));
  rt::SoundSystem::keepLog(true);  // the panels' tests read what was heard
  stage_ = std::make_unique<rt::Stage>(lib_);
  stage_->setScreenSize(o.width, o.height);
  driver_ = std::make_unique<rt::Driver>(*stage_, out_, err_);
  installShellQueries(*driver_);
  installServicesQueries(*driver_);
  stage_->setRoot(stage_->factory().make("AppRoot"));
  stage_->runScripts();
}

ShellGame::~ShellGame() {
  // The driver was built on the stage, so it is destroyed first; the SDK singleton outlives both.
  driver_.reset();
  stage_.reset();
  SDKManager::destroyInstance();
  rt::LocalRecord::setFlushFault(false);
  std::error_code ec;
  // The error_code form keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(dataDir_, ec);
}

std::string ShellGame::run(const std::string& line) { return driver_->runLine(line, ++line_); }

int ShellGame::runScript(const std::string& script, std::string& transcript) {
  std::istringstream in(script);
  std::ostringstream before;
  before << out_.str();
  int code = driver_->run(in, false);
  // out_ gathers the output of every run, so the transcript is only what lies past the earlier
  // length.
  transcript = out_.str().substr(before.str().size());
  return code;
}

rt::Json ShellGame::q(const std::string& query) { return driver_->query(query); }

std::vector<rt::Json> ShellGame::nativeCalls() {
  std::vector<rt::Json> out;
  // Reading calls empties the record, so the log lines skipped here cannot be fetched later.
  for (auto& c : q("calls"))
    if (c["name"] != "kyt_log") out.push_back(c);
  return out;
}

bool ShellGame::until(const std::string& label) {
  return run("until screen == \"" + label + "\" 600") == "ok";
}

void ShellGame::toTitle() {
  // A failed ASSERT returns from this helper only; the calling test carries on.
  ASSERT_TRUE(until("title")) << errors();
  q("sounds");
  q("calls");
}

void ShellGame::playOffered() {
  ASSERT_EQ(run("tap play_btn"), "ok");
  ASSERT_TRUE(until("play")) << errors();
}

MainContent* ShellGame::main() const { return AppRoot::_instance ? AppRoot::_instance->mainContent() : nullptr; }
