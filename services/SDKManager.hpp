// The services facade: the game's single door to the channel services, and the volume across activation.
#pragma once
#include <memory>
#include <string>

#include "rt/art.hpp"
#include "rt/event.hpp"

class KytSDKInterface;

class SDKManager : public rt::Owner {
 public:
  /// The one facade; the first call creates it and the bridge, and subscribes to the bridge's events.
  static SDKManager* getInstance();
  /// Ends the facade and the bridge (tests and shut-down).
  static void destroyInstance();

  void initSDK();
  /// The services' own exit (their exit dialog).
  void onExit();
  /// A data submission with the fixed values and the current time; 3 at start-up, 5 on the back key.
  void submitExtraData(int dataType);
  void kyt_setUserInfo(const std::string& level, const std::string& buff, const std::string& coin);
  void kyt_startLevel(const std::string& level);
  void kyt_finishLevel(const std::string& level);
  /// Flag results pass on unchanged; read them with kytFlagIsTrue.
  rt::Json kyt_getIntersFlag();
  void showInterstitialAd(const std::string& level);
  rt::Json kyt_getVideoFlag();
  void kyt_showVideo();
  rt::Json kyt_getRateFlag();
  /// Opens the store rating.
  void onEvaluate();
  void showToast(const std::string& msg);

  /// Application deactivated: global volume 0.
  void handleDeactivate();
  /// Application activated: 0 when the record says muted, else 1 (1 before the record is open).
  void handleActivate();

  // Handlers of the bridge's events.
  void onKytInitSuc(rt::Event& e);
  void onKytLoginSuc(rt::Event& e);
  void onKytLogout(rt::Event& e);
  void onKytPlayVideo(rt::Event& e);

 private:
  SDKManager();
  KytSDKInterface* bridge() const;
  static std::unique_ptr<SDKManager> mInstance;
};
