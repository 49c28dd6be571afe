// The channel-services bridge: the only code that calls the native component, through its extension
// context, logging each call and turning its status callbacks into events raised on itself.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rt/art.hpp"
#include "rt/event.hpp"
#include "rt/ext.hpp"
#include "services/KytRecords.hpp"
#include "services/KytSDKEvents.hpp"

/// How callers read a flag result: false, zero, none and the empty text are no, anything else yes.
bool kytFlagIsTrue(const rt::Json& v);

class KytSDKInterface : public rt::EventSource, public rt::Owner {
 public:
  // Types of the events raised on the bridge.
  static constexpr const char* ON_INIT_SUC = "OnKytInitSuc";
  static constexpr const char* ON_LOGIN_SUC = "OnKytLoginSuc";
  static constexpr const char* ON_LOGOUT = "OnKytLogout";
  static constexpr const char* ON_PLAY_VIDEO_SUC = "OnPlayVideoSuc";
  static constexpr const char* ON_GET_ADS_INFO = "OnGetAdsInfo";

  /// The one bridge, created (with its extension context) on the first call.
  static KytSDKInterface* getInstance();
  /// Throws std::logic_error when a bridge already exists; use getInstance().
  KytSDKInterface();
  ~KytSDKInterface() override;
  /// Ends the one bridge (tests and shut-down); the next getInstance() makes a fresh one.
  static void destroyInstance();

  // Operations the game uses.
  void log(const std::string& msg);
  void init();
  void login();
  void sdkExit();
  void kyt_toast(const std::string& msg);
  void kyt_submitExtraData(const KytSubmitExtraData& data);
  void kyt_showInters(const std::string& level);
  rt::Json kyt_getIntersFlag();
  void kyt_showVideo();
  rt::Json kyt_getVideoFlag();
  void kyt_rate();
  void kyt_startLevel(const std::string& level);
  void kyt_finishLevel(const std::string& level);
  /// obj: members user_level, user_buff, user_coin (texts).
  void kyt_setUserInfo(const rt::Json& obj);
  rt::Json kyt_getRateFlag();

  // Operations of the same pattern the game itself never calls.
  void switchLogin();
  bool isSupportLogout();
  void logout();
  bool isSupportAccountCenter();
  void showAccountCenter();
  bool isSupportExit();
  void submitGameData(const KytExtraGameData& data);
  rt::Json kyt_getBannerFlag();
  void kyt_showBanner();
  void kyt_hideBanner();
  void kyt_showSplash();
  rt::Json kyt_getSplashFlag();
  void kyt_isAdControlJugde();
  void kyt_share();
  void kyt_failLevel(const std::string& level);
  /// obj: booster_item (text), booster_num (integer), booster_price (number).
  void kyt_userUseBoosterInfo(const rt::Json& obj);
  void kyt_userBuyBoosterInfo(const rt::Json& obj);
  void kyt_userCustomEvent(const std::string& text);

  /// A status callback of the component: three log lines, then the event its code raises.
  void onStatus(const std::string& code, const std::string& level);

  /// The context the calls go through; null where no component answers.
  rt::ExtensionContext* extensionContext() const { return context.get(); }

 private:
  rt::Json callNative(const std::string& op, const std::string& fn, const std::string* logArg,
                      std::vector<rt::Json> args);
  void raiseLogin(const std::string& payload);
  void raisePayload(const char* type, const std::string& payload);

  static KytSDKInterface* _instance;
  /// The component's fixed identifier, kept as a setting (ServicesSettings).
  static const std::string& EXT_ID();
  std::shared_ptr<rt::ExtensionContext> context;
};
