// The channel-services bridge: one logged native call per operation, status callbacks to events.
#include "services/KytSDKInterface.hpp"

#include <cmath>
#include <stdexcept>

#include "services/ServicesSettings.hpp"
#include "services/payload.hpp"

// Operations pass through callNative, which logs and then calls the component through the
// extension context, and the component's status callbacks come back to onStatus. The raw pointer
// _instance says which bridge is current, while the unique_ptr in owned() holds the one made by
// getInstance(). The constructor sets the pointer and the destructor clears it, so the two follow
// the bridge's lifetime.
KytSDKInterface* KytSDKInterface::_instance = nullptr;

namespace {
std::unique_ptr<KytSDKInterface>& owned() {
  static std::unique_ptr<KytSDKInterface> p;
  return p;
}
}  // namespace

// Text counts by being non-empty, not by what it says: "0" and "false" are yes, while the numbers
// 0 and NaN are no. Objects and arrays are yes even when empty.
bool kytFlagIsTrue(const rt::Json& v) {
  if (v.is_null() || v.is_discarded()) return false;
  if (v.is_boolean()) return v.get<bool>();
  if (v.is_number()) {
    double d = v.get<double>();
    return d != 0 && !std::isnan(d);
  }
  if (v.is_string()) return !v.get<std::string>().empty();
  return true;
}

const std::string& KytSDKInterface::EXT_ID() { return ServicesSettings::current().extensionId; }

// Tests _instance, not owned(), so a bridge constructed directly is returned here as well.
KytSDKInterface* KytSDKInterface::getInstance() {
  if (!_instance) owned().reset(new KytSDKInterface());
  return _instance;
}

KytSDKInterface::KytSDKInterface() {
  if (_instance) {
    throw std::logic_error(
        "KytSDKInterface is a singleton class. please use KytSDKInterface.getInstance() to get the only "
        "instance");
  }
  context = rt::createExtensionContext(EXT_ID(), "");
  if (context) {
    // The handler holds a raw this, so the life token is tested first and a status arriving after
    // the bridge has ended is dropped.
    auto life = lifeToken();
    context->setStatusHandler([this, life](const std::string& code, const std::string& level) {
      if (!life.expired()) onStatus(code, level);
    });
  }
  // Set last, so a constructor that throws earlier leaves no pointer to a half-built bridge.
  _instance = this;
}

KytSDKInterface::~KytSDKInterface() {
  // The context is shared and may outlive the bridge, so the handler is detached before the bridge
  // goes.
  if (context) context->setStatusHandler(nullptr);
  if (_instance == this) _instance = nullptr;
}

void KytSDKInterface::destroyInstance() {
  owned().reset();
  _instance = nullptr;
}

// Without a component (no provider answered) every call does nothing and returns none.
rt::Json KytSDKInterface::callNative(const std::string& op, const std::string& fn, const std::string* logArg,
                                     std::vector<rt::Json> args) {
  // kyt_startLevel("3") logs "kyt_startLevel called in extension:3". The line is written before
  // the call, so it is there even if the call fails.
  std::string line = op + " called in extension";
  if (logArg) line += ":" + *logArg;
  log(line);
  if (!context) return nullptr;
  return context->call(fn, args);
}

// Calls the context directly: callNative logs through this method, so routing it back there would
// recurse without end.
void KytSDKInterface::log(const std::string& msg) {
  if (context) context->call("kyt_log", {msg});
}

void KytSDKInterface::init() { callNative("init", "kyt_init", nullptr, {}); }
void KytSDKInterface::login() { callNative("login", "kyt_login", nullptr, {}); }
void KytSDKInterface::sdkExit() { callNative("sdkExit", "kyt_exit", nullptr, {}); }
void KytSDKInterface::kyt_toast(const std::string& msg) { callNative("kyt_toast", "kyt_toast", nullptr, {msg}); }

void KytSDKInterface::kyt_submitExtraData(const KytSubmitExtraData& data) {
  std::string text = data.toJson().dump();
  callNative("kyt_submitExtraData", "kyt_submitExtraData", &text, {text});
}

void KytSDKInterface::kyt_showInters(const std::string& level) {
  callNative("kyt_showInters", "kyt_showInters", &level, {level});
}

rt::Json KytSDKInterface::kyt_getIntersFlag() {
  return callNative("kyt_getIntersFlag", "kyt_getIntersFlag", nullptr, {});
}

void KytSDKInterface::kyt_showVideo() { callNative("kyt_showVideo", "kyt_showVideo", nullptr, {}); }

rt::Json KytSDKInterface::kyt_getVideoFlag() {
  return callNative("kyt_getVideoFlag", "kyt_getVideoFlag", nullptr, {});
}

void KytSDKInterface::kyt_rate() { callNative("kyt_rate", "kyt_rate", nullptr, {}); }

void KytSDKInterface::kyt_startLevel(const std::string& level) {
  callNative("kyt_startLevel", "kyt_startLevel", &level, {level});
}

void KytSDKInterface::kyt_finishLevel(const std::string& level) {
  callNative("kyt_finishLevel", "kyt_finishLevel", &level, {level});
}

void KytSDKInterface::kyt_setUserInfo(const rt::Json& obj) {
  std::string text = obj.dump();
  callNative("kyt_setUserInfo", "kyt_setUserInfo", &text, {text});
}

rt::Json KytSDKInterface::kyt_getRateFlag() {
  return callNative("kyt_getRateFlag", "kyt_getRateFlag", nullptr, {});
}
