// The services facade: forwards the game's requests to the bridge, logs, and turns the video outcome
// into a VIDEO_RESULT on the game's bus.
#include "services/SDKManager.hpp"

#include <chrono>

#include "rt/record.hpp"
#include "rt/sound.hpp"
#include "services/GameDispatcher.hpp"
#include "services/GameEvent.hpp"
#include "services/KytSDKInterface.hpp"
#include "services/ServicesSettings.hpp"
#include "services/payload.hpp"
#include "services/shellLink.hpp"

// Requests from the game go to the bridge, most of them unchanged and some with a log line.
// Answers return as bridge events to the onKyt handlers: a successful init triggers the login, and
// a video outcome is passed on as VIDEO_RESULT on the game's bus. The volume handlers stand apart
// from the bridge and follow the saved mute choice.
std::unique_ptr<SDKManager> SDKManager::mInstance;

SDKManager* SDKManager::getInstance() {
  if (!mInstance) mInstance.reset(new SDKManager());
  return mInstance.get();
}

// The facade goes first, then the bridge whose events it listens to; the next getInstance() builds
// both again.
void SDKManager::destroyInstance() {
  mInstance.reset();
  KytSDKInterface::destroyInstance();
}

SDKManager::SDKManager() {
  // This is the one place that subscribes. Ending the bridge alone would leave this facade deaf to
  // the next one, so end them together through destroyInstance().
  KytSDKInterface* b = KytSDKInterface::getInstance();
  b->addListener(KytSDKInterface::ON_INIT_SUC, this, &SDKManager::onKytInitSuc);
  b->addListener(KytSDKInterface::ON_LOGIN_SUC, this, &SDKManager::onKytLoginSuc);
  b->addListener(KytSDKInterface::ON_LOGOUT, this, &SDKManager::onKytLogout);
  b->addListener(KytSDKInterface::ON_PLAY_VIDEO_SUC, this, &SDKManager::onKytPlayVideo);
}

// Looked up on each use instead of being stored, so no pointer to an ended bridge is kept.
KytSDKInterface* SDKManager::bridge() const { return KytSDKInterface::getInstance(); }

// Login is not requested here; it waits for the bridge's ON_INIT_SUC, which onKytInitSuc answers.
void SDKManager::initSDK() {
  bridge()->init();
  bridge()->log("发送初始化请求....");
}

void SDKManager::onKytInitSuc(rt::Event&) {
  bridge()->log("初始化成功......");
  bridge()->login();
  bridge()->log("发送登录请求....");
}

void SDKManager::onKytLoginSuc(rt::Event&) { bridge()->log("登录成功...."); }

void SDKManager::onKytLogout(rt::Event&) { bridge()->log("登出......"); }

void SDKManager::onKytPlayVideo(rt::Event& e) {
  // For an event of another type the cast gives null and result stays empty. VIDEO_RESULT is still
  // dispatched then, as it is when videoResult is missing, so its listeners must cope with an
  // empty text.
  auto* pay = dynamic_cast<KytSDKPayEvent*>(&e);
  std::string result;
  if (pay) {
    auto it = pay->payObj.find("videoResult");
    if (it != pay->payObj.end()) result = valueAsText(maskTokenMembers(*it));  // the log sees this text
  }
  bridge()->log("看视频回调." + result);
  GameEvent ge(GameEvent::VIDEO_RESULT, result);
  GameDispatcher::dispatcher().dispatch(ge);
}

void SDKManager::onExit() { bridge()->sdkExit(); }

void SDKManager::submitExtraData(int dataType) {
  const ServicesSettings& s = ServicesSettings::current();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::system_clock::now().time_since_epoch());
  // Milliseconds since the system clock's epoch as decimal text. One reading serves both time
  // fields, so they are equal within a submission.
  std::string now = std::to_string(ms.count());
  KytSubmitExtraData d;
  d.dataType(dataType);
  d.moneyNum(s.moneyNum);
  d.roleCreateTime(now);
  d.roleID(s.roleID);
  d.roleName(s.roleName);
  d.roleLevel(s.roleLevel);
  d.roleLevelUpTime(now);
  d.serverID(s.serverID);
  d.serverName(s.serverName);
  bridge()->kyt_submitExtraData(d);
}

// The three values stay texts inside the object, even when they hold digits.
void SDKManager::kyt_setUserInfo(const std::string& level, const std::string& buff, const std::string& coin) {
  bridge()->kyt_setUserInfo(rt::Json{{"user_level", level}, {"user_buff", buff}, {"user_coin", coin}});
}

void SDKManager::kyt_startLevel(const std::string& level) { bridge()->kyt_startLevel(level); }
void SDKManager::kyt_finishLevel(const std::string& level) { bridge()->kyt_finishLevel(level); }

rt::Json SDKManager::kyt_getIntersFlag() {
  bridge()->log("获取插屏标志位....");
  return bridge()->kyt_getIntersFlag();
}

void SDKManager::showInterstitialAd(const std::string& level) {
  bridge()->kyt_showInters(level);
  bridge()->log("显示插屏....");
}

rt::Json SDKManager::kyt_getVideoFlag() { return bridge()->kyt_getVideoFlag(); }
void SDKManager::kyt_showVideo() { bridge()->kyt_showVideo(); }
rt::Json SDKManager::kyt_getRateFlag() { return bridge()->kyt_getRateFlag(); }
void SDKManager::onEvaluate() { bridge()->kyt_rate(); }
void SDKManager::showToast(const std::string& msg) { bridge()->kyt_toast(msg); }

// Sounds keep playing in the background, silently, so the music resumes where it has got to.
void SDKManager::handleDeactivate() { rt::SoundSystem::instance().setVolume(0); }

// Deactivation silences the sound without touching the record, so the player's mute choice is
// still there to read back. No record counts as not muted.
void SDKManager::handleActivate() {
  auto rec = shareObj();
  bool muted = rec && recordFlag(*rec, "sound_mute");
  rt::SoundSystem::instance().setVolume(muted ? 0 : 1);
}
