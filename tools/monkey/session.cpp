// The monkey's game start-up (as the executable's, without a window) and its stage entry points.
#include "session.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/game.hpp"
#include "rt/app.hpp"
#include "rt/driver.hpp"
#include "rt/record.hpp"
#include "rt/sound.hpp"
#include "rt/stage.hpp"
#include "services/StandIn.hpp"

namespace monkey {
namespace {

constexpr const char* kRootSymbol = "AppRoot";

// Lines that only read or draw; the prefix needs the taps and ticks, not a picture of them.
bool skipInPrefix(const std::string& line) { return line.rfind("shot", 0) == 0; }

}  // namespace

Session::Session(const rt::ArtLibrary& lib, const StartPlan& plan, std::string work)
    : lib_(lib), plan_(plan), work_(std::move(work)), data_(work_ + "/data") {}

Session::~Session() {
  driver_.reset();
  stage_.reset();
}

void Session::start(bool first, const std::string& walkthroughDir) {
  std::filesystem::create_directories(data_);
  rt::setDataDir(data_);
  if (first && plan_.record.is_object()) rt::LocalRecord::seed(rt::Application::instance().id(), plan_.record);
  const std::string scenario = work_ + "/services.json";
  std::ofstream(scenario) << plan_.services.dump();
  installGameServices(scenario, !plan_.overlays);
  startGame();
  if (first && !plan_.walkthrough.empty()) playPrefix(walkthroughDir);
}

void Session::startGame() {
  rt::SoundSystem::install(std::make_unique<rt::HeadlessSound>(&lib_));
  stage_ = std::make_unique<rt::Stage>(lib_);
  // The root's first frame reads the screen size, so it must be set before the root exists.
  stage_->setScreenSize(plan_.screenW, plan_.screenH);
  stage_->setRoot(stage_->factory().make(kRootSymbol));
  stage_->runScripts();
  driver_ = std::make_unique<rt::Driver>(*stage_, sink_, sink_);
  installGameQueries(*driver_);
}

void Session::playPrefix(const std::string& walkthroughDir) {
  std::ifstream in(walkthroughDir + "/" + plan_.walkthrough);
  std::string line;
  for (int n = 1; n <= plan_.walkthroughLines && std::getline(in, line); ++n)
    if (!skipInPrefix(line)) runScript(line);
}

void Session::runScript(const std::string& line) {
  sink_.str("");
  const std::string result = driver_->runLine(line, ++scriptLine_);
  if (!result.empty() && result.rfind("ok", 0) != 0) ++scriptMisses_;
}

bool Session::quit() const { return rt::Application::instance().quitRequested(); }

std::string Session::recordPath() const { return data_ + "/" + rt::Application::instance().id() + ".json"; }

// As the window's loop: focus changes only when they change, the back key's default quits.
void Session::apply(const Event& e) {
  rt::Stage& st = *stage_;
  auto& app = rt::Application::instance();
  const rt::Point p{static_cast<double>(e.x), static_cast<double>(e.y)};
  switch (e.kind) {
    case Event::Kind::Down: st.pointerDown(p); break;
    case Event::Kind::Move: st.pointerMove(p); break;
    case Event::Kind::Up: st.pointerUp(p); break;
    case Event::Kind::Tick:
      for (int i = 0; i < e.frames; ++i) st.tick(), rt::SoundSystem::instance().tick();
      break;
    case Event::Kind::Back: {
      bool leave = false;
      st.guarded([&] { leave = app.keyDown(rt::KeyEvent::BACK); });
      if (leave) app.requestQuit();
      break;
    }
    case Event::Kind::Deactivate:
      if (!focused_) break;
      focused_ = false;
      st.cancelPress();
      st.guarded([&] { app.deactivate(); });
      break;
    case Event::Kind::Activate:
      if (focused_) break;
      focused_ = true;
      st.guarded([&] { app.activate(); });
      break;
    case Event::Kind::Status:
      if (ServicesStandIn* s = ServicesStandIn::current()) s->deliverStatus(e.code, e.payload);
      break;
    case Event::Kind::FaultOn: rt::LocalRecord::setFlushFault(true); break;
    case Event::Kind::FaultOff: rt::LocalRecord::setFlushFault(false); break;
    case Event::Kind::Script: runScript(e.payload); break;
    case Event::Kind::Restart: break;  // the runner ends the session
  }
}

}  // namespace monkey
