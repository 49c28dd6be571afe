// Our stand-in for the phone's channel-services component: records native calls when asked, writes the log,
// answers start-up and login, and plays flags, video outcomes and the exit dialog from a scenario.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/art.hpp"
#include "rt/event.hpp"
#include "rt/ext.hpp"
#include "rt/kept.hpp"

namespace rt {
class DisplayObject;
}

// What the stand-in answers (the --services file; every key optional).
struct ServicesScenario {
  std::optional<std::string> init = "";  // payload of "OnInitSuc"; none = never answers
  std::optional<std::string> login;      // payload of "OnLoginSuc"; none = never answers
  rt::Json flags = rt::Json::object();   // native function name -> the value it returns
  std::optional<std::string> video = R"({"videoResult":1})";  // "OnPlayVideoSuc" payload; none = never
  int delay = 1;                         // frames before an answer
  bool exitQuits = false;                // the exit dialog's choice when headless

  /// The default login payload: a successful login with a made-up account and token.
  static std::string defaultLogin();
  /// Reads a scenario object; each bad member is reported in `problems` and keeps its default.
  static ServicesScenario fromJson(const rt::Json& j, std::vector<std::string>& problems);
  /// Reads a scenario file; a missing or malformed file is reported and gives the defaults.
  static ServicesScenario load(const std::string& path, std::vector<std::string>& problems);
};

class ServicesStandIn : public rt::ExtensionContext, public rt::Owner {
 public:
  ServicesStandIn(ServicesScenario scenario, bool headless);
  ~ServicesStandIn() override;
  /// The stand-in made last and still alive, or null.
  static ServicesStandIn* current();

  rt::Json call(const std::string& name, const std::vector<rt::Json>& args) override;

  /// Makes every stand-in keep its calls, log lines and toasts for a reader that asks (the driver's
  /// `calls` query); off by default, so a long session in the window keeps nothing.
  static void keepRecords(bool on);
  /// Calls since the previous take while records were kept, each {"name": ..., "arg": ...} ("arg" absent
  /// when none); the newest rt::KeptRecord::kMost.
  rt::Json takeCalls();
  std::vector<std::string> toasts() const;
  std::vector<std::string> logLines() const;
  /// The log file in the data folder.
  static std::string logPath();

  void onStay(rt::Event& e);
  void onQuit(rt::Event& e);
  void onOverlayFrame(rt::Event& e);

 private:
  static bool keeping();
  void writeLog(const std::string& line);
  void answer(const std::string& code, const std::string& payload, int delay);
  rt::Json flag(const std::string& name) const;
  void showVideo();
  void showExit();
  void showToast(const std::string& text);
  rt::DisplayObject* addOverlay(const std::string& symbol);
  void finishOverlay(rt::DisplayObject* o);

  ServicesScenario scenario_;
  bool headless_;
  rt::KeptRecord<rt::Json> calls_;
  rt::KeptRecord<std::string> toasts_, logLines_;
  struct Timed {
    std::weak_ptr<rt::DisplayObject> obj;
    int framesLeft;
    bool isVideo;
  };
  std::vector<Timed> timed_;
  std::weak_ptr<rt::DisplayObject> exitDialog_;
};
