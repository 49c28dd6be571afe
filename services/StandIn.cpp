// The stand-in component: scenario, call record, log file and the answers of start-up, login, video.
#include "services/StandIn.hpp"

#include <fstream>
#include <iostream>

#include "rt/app.hpp"
#include "rt/json.hpp"
#include "rt/record.hpp"
#include "rt/stage.hpp"

namespace {
ServicesStandIn* g_current = nullptr;
bool g_keepRecords = false;

// "answer" gives the standard payload, "never" no answer, {"payload": TEXT} that exact text.
std::optional<std::string> readAnswer(const rt::Json& v, const std::string& standard, const char* key,
                                      std::vector<std::string>& problems) {
  if (v == "answer") return standard;
  if (v == "never") return std::nullopt;
  // The text is not parsed, so a scenario can feed the bridge a malformed payload on purpose.
  if (v.is_object() && v.contains("payload") && v["payload"].is_string()) return v["payload"].get<std::string>();
  problems.push_back(std::string(key) + ": expected \"answer\", \"never\" or {\"payload\": TEXT}");
  return standard;
}
}  // namespace

std::string ServicesScenario::defaultLogin() {
  return rt::Json{{"isSuc", true},          {"isSwitchAccount", false}, {"userID", "10001"},
                  {"sdkUserID", "kyt_10001"}, {"username", "player10001"}, {"sdkUsername", "kyt_player"},
                  {"token", "tk_5c1e9a07d3b24f68"}}
      .dump();
}

namespace {
// "never" is tested before the general string case, which would otherwise take it as a payload. An
// object is dumped to text, because payloads travel as text.
void readVideo(const rt::Json& v, ServicesScenario& s, std::vector<std::string>& problems) {
  if (v == "never") s.video = std::nullopt;
  else if (v.is_string()) s.video = v.get<std::string>();
  else if (v.is_object()) s.video = v.dump();
  else problems.push_back("video: expected a payload text or \"never\"");
}

// 0 and 4 are accepted; -1, 1.5 and "4" are reported and leave the delay as it was.
void readDelay(const rt::Json& v, ServicesScenario& s, std::vector<std::string>& problems) {
  if (v.is_number_integer() && v.get<int>() >= 0) s.delay = v.get<int>();
  else problems.push_back("delay: expected a whole number of frames");
}

void readExit(const rt::Json& v, ServicesScenario& s, std::vector<std::string>& problems) {
  if (v == "stay" || v == "quit") s.exitQuits = v == "quit";
  else problems.push_back("exit: expected \"stay\" or \"quit\"");
}
}  // namespace

// An absent member keeps its default; login gets its default here. Members are read independently,
// so one bad member does not stop the rest, and the result is usable even when problems were
// added.
ServicesScenario ServicesScenario::fromJson(const rt::Json& j, std::vector<std::string>& problems) {
  ServicesScenario s;
  s.login = defaultLogin();
  if (!j.is_object()) {
    problems.push_back("expected a JSON object");
    return s;
  }
  if (j.contains("init")) s.init = readAnswer(j["init"], "", "init", problems);
  if (j.contains("login")) s.login = readAnswer(j["login"], defaultLogin(), "login", problems);
  if (j.contains("flags") && j["flags"].is_object()) s.flags = j["flags"];
  else if (j.contains("flags")) problems.push_back("flags: expected an object");
  if (j.contains("video")) readVideo(j["video"], s, problems);
  if (j.contains("delay")) readDelay(j["delay"], s, problems);
  if (j.contains("exit")) readExit(j["exit"], s, problems);
  return s;
}

ServicesScenario ServicesScenario::load(const std::string& path, std::vector<std::string>& problems) {
  rt::Json j;
  std::string why;
  rt::JsonFile got = rt::readJsonFile(path, j, why);
  if (got != rt::JsonFile::Ok) {
    if (got == rt::JsonFile::Missing) why = "no such file";
    const char* what = got == rt::JsonFile::Damaged ? ": not a services scenario (" : ": cannot be read (";
    problems.push_back(path + what + why + ")");
    // An empty object yields the plain defaults and adds no further problem to the one just
    // reported.
    return fromJson(rt::Json::object(), problems);
  }
  // Collected apart from the caller's list, so the path is put before this file's problems and not
  // before earlier ones. A delay of -1 in a.json reads "a.json: delay: expected a whole number of
  // frames".
  std::vector<std::string> found;
  ServicesScenario s = fromJson(j, found);
  for (auto& p : found) problems.push_back(path + ": " + p);
  return s;
}

ServicesStandIn::ServicesStandIn(ServicesScenario scenario, bool headless)
    : scenario_(std::move(scenario)), headless_(headless) {
  g_current = this;
}

ServicesStandIn::~ServicesStandIn() {
  if (g_current == this) g_current = nullptr;
}

ServicesStandIn* ServicesStandIn::current() { return g_current; }

std::string ServicesStandIn::logPath() { return rt::dataDir() + "/services.log"; }

void ServicesStandIn::keepRecords(bool on) { g_keepRecords = on; }
bool ServicesStandIn::keeping() { return g_keepRecords; }

// The entries are moved out, not copied, so take them once and keep the returned array.
rt::Json ServicesStandIn::takeCalls() {
  rt::Json out = rt::Json::array();
  for (rt::Json& c : calls_.take()) out.push_back(std::move(c));
  return out;
}

std::vector<std::string> ServicesStandIn::toasts() const { return {toasts_.items().begin(), toasts_.items().end()}; }

std::vector<std::string> ServicesStandIn::logLines() const {
  return {logLines_.items().begin(), logLines_.items().end()};
}

void ServicesStandIn::writeLog(const std::string& line) {
  if (keeping()) logLines_.add(line);
  std::cerr << "services: " << line << "\n";
  // Without a data directory the line still reaches standard error and, when keeping, the record.
  // The file is opened to append for each line and closed on return.
  if (!rt::ensureDataDir()) return;
  std::ofstream out(logPath(), std::ios::app);
  out << line << "\n";
}

// The scenario's value wins, whatever the name. Otherwise kyt_getBannerFlag gives false through
// "Flag" and kyt_isSupportExit through its prefix, while kyt_toast gives null.
rt::Json ServicesStandIn::flag(const std::string& name) const {
  if (scenario_.flags.contains(name)) return scenario_.flags[name];
  // A desktop player has no other way to earn hints; headless tests keep every flag at no.
  if (name == "kyt_getVideoFlag" && !headless_) return true;
  bool isFlag = name.find("Flag") != std::string::npos || name.rfind("kyt_isSupport", 0) == 0;
  return isFlag ? rt::Json(false) : rt::Json();
}

// Answers come between frames, `delay` frames after the call, never inside it.
void ServicesStandIn::answer(const std::string& code, const std::string& payload, int delay) {
  rt::Stage* st = rt::Stage::current();
  // A delay of 3 is posted twice, counting down to 1, and then goes to deliverStatus. With no
  // stage there is nothing to post to, so it goes there at once.
  if (!st || delay <= 1) return deliverStatus(code, payload);
  st->post([this, life = lifeToken(), code, payload, delay] {
    if (!life.expired()) answer(code, payload, delay - 1);
  });
}

rt::Json ServicesStandIn::call(const std::string& name, const std::vector<rt::Json>& args) {
  // Recorded before the call is acted on, log calls included. One argument is stored bare, as in
  // {"name":"kyt_startLevel","arg":"3"}, several as an array, and none leaves "arg" out.
  if (keeping()) {
    rt::Json entry{{"name", name}};
    if (args.size() == 1) entry["arg"] = args[0];
    else if (args.size() > 1) entry["arg"] = args;
    calls_.add(std::move(entry));
  }
  // A first argument that is missing or not a string becomes an empty text, so get() is not asked
  // for a wrong type.
  std::string text = !args.empty() && args[0].is_string() ? args[0].get<std::string>() : "";
  if (name == "kyt_log") writeLog(text);
  else if (name == "kyt_init" && scenario_.init) answer("OnInitSuc", *scenario_.init, scenario_.delay);
  else if (name == "kyt_login" && scenario_.login) answer("OnLoginSuc", *scenario_.login, scenario_.delay);
  else if (name == "kyt_logout") answer("OnLogout", "", scenario_.delay);
  else if (name == "kyt_toast") showToast(text);
  else if (name == "kyt_showVideo") showVideo();
  else if (name == "kyt_exit") showExit();
  // Reached after the actions too, and for names no branch handles. When the scenario withholds
  // the init or login answer, the call still returns normally and no status follows.
  return flag(name);
}
