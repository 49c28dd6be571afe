// The bridge's operations that the game itself never calls, and its status callbacks.
#include "services/KytSDKInterface.hpp"
#include "services/payload.hpp"

// Most of these operations give callNative a name for the log, a native function name and the
// arguments, and so leave the logging and the absent component to it. Traffic the other way enters
// at onStatus, which logs the callback and picks an event by its code. Codes without a payload
// dispatch a bare event, while login, video and ads text must first parse as a JSON object in
// raiseLogin or raisePayload.
void KytSDKInterface::switchLogin() { callNative("switchLogin", "kyt_switchLogin", nullptr, {}); }

// With no component callNative returns a null value, which kytFlagIsTrue reads as no, so the
// caller needs no check of its own.
bool KytSDKInterface::isSupportLogout() {
  return kytFlagIsTrue(callNative("isSupportLogout", "kyt_isSupportLogout", nullptr, {}));
}

void KytSDKInterface::logout() { callNative("logout", "kyt_logout", nullptr, {}); }

bool KytSDKInterface::isSupportAccountCenter() {
  return kytFlagIsTrue(callNative("isSupportAccountCenter", "kyt_isSupportAccoutCenter", nullptr, {}));
}

void KytSDKInterface::showAccountCenter() {
  callNative("showAccountCenter", "kyt_showAccountCenter", nullptr, {});
}

bool KytSDKInterface::isSupportExit() {
  return kytFlagIsTrue(callNative("isSupportExit", "kyt_isSupportExit", nullptr, {}));
}

// Reaches the same native function as kyt_submitExtraData with a different record type; the
// operation name in the log line tells the two apart.
void KytSDKInterface::submitGameData(const KytExtraGameData& data) {
  std::string text = data.toJson().dump();
  callNative("submitGameData", "kyt_submitExtraData", &text, {text});
}

// The raw result goes back unchanged and may be null, so test it with kytFlagIsTrue instead of
// converting it to bool.
rt::Json KytSDKInterface::kyt_getBannerFlag() {
  return callNative("kyt_getBannerFlag", "kyt_getBannerFlag", nullptr, {});
}

void KytSDKInterface::kyt_showBanner() { callNative("kyt_showBanner", "kyt_showBanner", nullptr, {}); }
void KytSDKInterface::kyt_hideBanner() { callNative("kyt_hideBanner", "kyt_hideBanner", nullptr, {}); }
void KytSDKInterface::kyt_showSplash() { callNative("kyt_showSplash", "kyt_showSplash", nullptr, {}); }

rt::Json KytSDKInterface::kyt_getSplashFlag() {
  return callNative("kyt_getSplashFlag", "kyt_getSplashFlag", nullptr, {});
}

void KytSDKInterface::kyt_isAdControlJugde() {
  callNative("kyt_isAdControlJugde", "kyt_isAdControlJugde", nullptr, {});
}

void KytSDKInterface::kyt_share() { callNative("kyt_share", "kyt_share", nullptr, {}); }

void KytSDKInterface::kyt_failLevel(const std::string& level) {
  callNative("kyt_failLevel", "kyt_failLevel", &level, {level});
}

// The object crosses to the component as one JSON text, and that same text is what the log shows.
void KytSDKInterface::kyt_userUseBoosterInfo(const rt::Json& obj) {
  std::string text = obj.dump();
  callNative("kyt_userUseBoosterInfo", "kyt_userUseBoosterInfo", &text, {text});
}

void KytSDKInterface::kyt_userBuyBoosterInfo(const rt::Json& obj) {
  std::string text = obj.dump();
  callNative("kyt_userBuyBoosterInfo", "kyt_userBuyBoosterInfo", &text, {text});
}

void KytSDKInterface::kyt_userCustomEvent(const std::string& text) {
  callNative("kyt_userCustomEvent", "kyt_userCustomEvent", &text, {text});
}

void KytSDKInterface::onStatus(const std::string& code, const std::string& level) {
  log("接收回调信息");
  log("onStatus code:" + code);
  // The login payload carries the account token; the log must never hold it in the clear.
  log("onStatus level:" + maskTokens(level));
  // Codes and event types are separate names: code OnInitSuc raises OnKytInitSuc, while
  // OnPlayVideoSuc keeps its text. The match is exact, and a code that fits no branch is logged
  // but raises nothing.
  if (code == "OnInitSuc") {
    rt::Event e(ON_INIT_SUC);
    dispatch(e);
  } else if (code == "OnLoginSuc") {
    raiseLogin(level);
  } else if (code == "OnLogout") {
    rt::Event e(ON_LOGOUT);
    dispatch(e);
  } else if (code == "OnPlayVideoSuc") {
    raisePayload(ON_PLAY_VIDEO_SUC, level);
  } else if (code == "OnGetAdsInfo") {
    raisePayload(ON_GET_ADS_INFO, level);
  }
}

// A payload that is no object, or whose members have the wrong kind, raises nothing.
void KytSDKInterface::raiseLogin(const std::string& payload) {
  auto obj = parsePayloadObject(payload);
  if (!obj) return;
  auto result = KytLoginResult::fromJson(*obj);
  if (!result) return;
  KytSDKLoginEvent e(ON_LOGIN_SUC, *result);
  dispatch(e);
}

// The members are not checked here, so a listener must expect one to be missing, as
// SDKManager::onKytPlayVideo does with find().
void KytSDKInterface::raisePayload(const char* type, const std::string& payload) {
  auto obj = parsePayloadObject(payload);
  if (!obj) return;
  KytSDKPayEvent e(type, *obj);
  dispatch(e);
}
