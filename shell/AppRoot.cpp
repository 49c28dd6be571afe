// The document root: start-up order, header layout, the back key and the rewarded-video result.
#include "shell/AppRoot.hpp"

#include <iostream>

#include "rt/app.hpp"
#include "rt/stage.hpp"
#include "services/Game.hpp"
#include "services/GameDispatcher.hpp"
#include "services/GameEvent.hpp"
#include "services/SDKManager.hpp"
#include "shell/MainContent.hpp"
#include "shell/SaveRecord.hpp"

AppRoot* AppRoot::_instance = nullptr;

namespace {
// Tried from the top; the first threshold the ratio reaches wins. The second is 16 / 9.1, not 16 / 9.
constexpr HeaderLayout HEADER_ROWS[] = {
    {2000.0 / 1080.0, "full_1", true},
    {16.0 / 9.1, "full", true},
    {1049.0 / 640.0, "smart_info", true},
    {1037.0 / 640.0, "info_only", true},
    {0, "", false},
};
}  // namespace

AppRoot::AppRoot() {
  addFrameScript(1, [this] { frameOneSet(); });
  game_ = std::make_unique<Game>();
  _instance = this;
  setListeners();
  SDKManager::getInstance()->initSDK();
}

// The bus and the application outlive the root (tests make many roots), so it takes its listeners along.
AppRoot::~AppRoot() {
  GameDispatcher::dispatcher().removeListenersOf(this);
  rt::Application::instance().removeListenersOf(this);
  if (_instance == this) _instance = nullptr;
}

void AppRoot::setListeners() {
  GameDispatcher::dispatcher().addListener(GameEvent::VIDEO_RESULT, this, &AppRoot::onVideoResult);
  rt::Application& app = rt::Application::instance();
  app.addListener(rt::ev::ACTIVATE, this, &AppRoot::onActivate);
  app.addListener(rt::ev::DEACTIVATE, this, &AppRoot::onDeactivate);
  app.addListener(rt::ev::KEY_DOWN, this, &AppRoot::handleKeys);
}

const HeaderLayout& AppRoot::headerLayoutFor(double ratio) {
  for (const HeaderLayout& row : HEADER_ROWS)
    if (ratio >= row.ratio_at_least && row.label[0]) return row;
  return HEADER_ROWS[std::size(HEADER_ROWS) - 1];
}

void AppRoot::frameOneSet() {
  device_code = "android";
  rt::Stage* stage = rt::Stage::current();
  screen_ratio = double(stage->fullScreenHeight()) / double(stage->fullScreenWidth());
  headerLayoutSet(headerLayoutFor(screen_ratio));
  // Our runtime has no context menu or focus rectangle to turn off.
  stage->setQuality("medium");
  stage->setScaleMode("showAll");
  stop();
}

void AppRoot::headerLayoutSet(const HeaderLayout& row) {
  auto* header = require<rt::Clip>("header_mc");
  header->setVisible(row.label[0] != '\0');
  if (row.bottom) rt::Stage::current()->setAlign(rt::Align::Bottom);
  if (row.label[0]) {
    header->gotoAndStop(row.label);
    return;
  }
  header->gotoAndStop("full");
  header->require<rt::Clip>("view_mc")->gotoAndStop("webview");
}

MainContent* AppRoot::mainContent() const { return childAs<MainContent>("main_mc"); }

void AppRoot::handleKeys(rt::Event& e) {
  auto* key = dynamic_cast<rt::KeyEvent*>(&e);
  if (!key || key->keyCode != rt::KeyEvent::BACK) return;
  key->preventDefault();
  SDKManager::getInstance()->onExit();
  SDKManager::getInstance()->submitExtraData(5);
}

void AppRoot::onActivate(rt::Event&) { SDKManager::getInstance()->handleActivate(); }
void AppRoot::onDeactivate(rt::Event&) { SDKManager::getInstance()->handleDeactivate(); }

void AppRoot::onVideoResult(rt::Event& e) {
  auto* result = dynamic_cast<GameEvent*>(&e);
  if (!result || intFromValue(result->value) <= 0) return;
  MainContent* main = mainContent();
  // The listener is live from start-up; before the record is open there is nowhere to add the hint.
  if (!main || !main->share_obj) {
    std::cerr << "eighteen-rooms: a video reward arrived before the save record was open; ignored"
              << std::endl;
    return;
  }
  rt::LocalRecord& r = *main->share_obj;
  r.set(SaveRecord::TIPS_NUM, SaveRecord::tipsAdded(r.get(SaveRecord::TIPS_NUM), 1));
  main->recordFlush();
  SDKManager::getInstance()->showToast("你获得1个提示，请在游戏中查收！");
  GameEvent flush(GameEvent::FLUSH_TIPS_NUM);
  GameDispatcher::dispatcher().dispatch(flush);
}
