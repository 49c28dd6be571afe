// Start plans by seed, and the replay file: a header of the start, then one event a line.
#include "plan.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace monkey {
namespace {

using Json = nlohmann::json;

struct Screen {
  int w, h;
};
// Phone portrait of several ratios, a tablet, a landscape desktop window and a square one.
constexpr Screen kScreens[] = {{1080, 1920}, {540, 960}, {720, 1280}, {1080, 2400},
                               {768, 1024},  {1920, 1080}, {600, 600}};

// The room's walkthrough scripts (roomNN.drive, roomNN_locks.drive).
std::vector<std::string> walkthroughs(const std::string& dir, int room) {
  std::vector<std::string> out;
  std::error_code ec;
  const std::string prefix = std::string(room < 10 ? "room0" : "room") + std::to_string(room);
  for (const auto& f : std::filesystem::directory_iterator(dir, ec)) {
    const std::string name = f.path().filename().string();
    if (f.path().extension() == ".drive" && name.rfind(prefix, 0) == 0) out.push_back(name);
  }
  std::sort(out.begin(), out.end());  // directory order differs between machines
  return out;
}

int lineCount(const std::string& path) {
  std::ifstream in(path);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) ++n;
  return n;
}

Json readJson(const std::string& path) {
  std::ifstream in(path);
  if (!in) return nullptr;
  Json j = Json::parse(in, nullptr, false);
  return j.is_object() ? j : Json();
}

// A record a player could have, whose title leads into `room` (or to the list, all cleared, for 18):
// cleared rooms, the highest room entered, some hints, the two flags.
Json seededRecord(Rng& r, int room) {
  const int cleared = room == 18 && r.chance(50) ? 18 : room - 1;
  Json rec = {{"complete_number", cleared},
              {"maxLevel", std::clamp(cleared + r.between(0, 1), 1, 18)},
              {"tipsNum", r.chance(30) ? 0 : r.between(1, 6)}};
  if (r.chance(30)) rec["sound_mute"] = r.chance(50);
  if (r.chance(30)) rec["evaluate"] = r.chance(50);
  return rec;
}

Json scenario(Rng& r) {
  static const char* const kVideos[] = {R"({"videoResult":0})", R"({"videoResult":2})", "never",
                                        R"({"videoResult":"1"})", "not json"};
  Json s = {{"flags",
             {{"kyt_getVideoFlag", r.chance(50)},
              {"kyt_getIntersFlag", r.chance(30)},
              {"kyt_getRateFlag", r.chance(30)}}},
            {"delay", r.between(1, 4)},
            {"exit", r.chance(10) ? "quit" : "stay"}};
  if (r.chance(30)) s["video"] = kVideos[r.below(5)];
  return s;
}

}  // namespace

// The ways a run starts, taken in turn by consecutive seeds.
enum Start { kPrefix, kWholeWalkthrough, kGuided, kRecord, kPrefixAgain, kStarts };

StartPlan planFor(uint64_t seed, const std::string& walkthroughDir) {
  Rng r(seed * 0x2545F4914F6CDD1Dull + 1);
  StartPlan p;
  p.seed = seed;
  const Screen s = kScreens[r.below(static_cast<int>(std::size(kScreens)))];
  p.screenW = s.w, p.screenH = s.h;
  p.services = scenario(r);
  p.overlays = r.chance(60);
  // Seed N starts in room N (mod 18) in the way N (mod 5): any 18 seeds in a row cover every room and
  // every way, and any 90 every room in every way.
  const int room = static_cast<int>((seed + 17) % 18) + 1;
  const auto start = static_cast<Start>((seed + kStarts - 1) % kStarts);
  auto scripts = walkthroughs(walkthroughDir, room);
  if (start == kRecord || scripts.empty()) {
    if (room > 1 || r.chance(50)) p.record = seededRecord(r, room);  // room 1 also from a fresh record
    return p;
  }
  const std::string script = scripts[r.below(static_cast<int>(scripts.size()))];
  const std::string base = walkthroughDir + "/" + script;
  p.record = readJson(base.substr(0, base.size() - 6) + ".seed.json");
  if (start == kGuided) return (p.guide = script), p;
  p.walkthrough = script;
  // The whole walkthrough leaves the play at the room-clear screen.
  p.walkthroughLines = start == kWholeWalkthrough ? lineCount(base) : r.between(0, lineCount(base));
  return p;
}

std::vector<std::string> guideLines(const std::string& path) {
  static const char* const kActs[] = {"tap ", "press ", "move ", "release", "tick", "wait", "until ", "key ", "app "};
  std::vector<std::string> out;
  std::ifstream in(path);
  for (std::string line; std::getline(in, line);)
    for (const char* act : kActs)
      if (line.rfind(act, 0) == 0) {
        out.push_back(line);
        break;
      }
  return out;
}

std::string replayHeader(const StartPlan& p) {
  std::ostringstream o;
  o << "# eighteen-rooms monkey replay (monkey --replay FILE plays it again)\n"
    << "seed " << p.seed << "\n"
    << "screen " << p.screenW << " " << p.screenH << "\n"
    << "overlays " << (p.overlays ? 1 : 0) << "\n";
  if (!p.record.is_null()) o << "record " << p.record.dump() << "\n";
  o << "services " << p.services.dump() << "\n";
  if (!p.walkthrough.empty()) o << "walkthrough " << p.walkthrough << " " << p.walkthroughLines << "\n";
  if (!p.guide.empty()) o << "guide " << p.guide << "\n";
  o << "events\n";
  return o.str();
}

bool writeReplay(const std::string& path, const Replay& r) {
  std::ofstream out(path, std::ios::trunc);
  out << replayHeader(r.plan);
  for (const Event& e : r.events) out << toLine(e) << "\n";
  return static_cast<bool>(out.flush());
}

namespace {
bool headerLine(const std::string& word, std::istringstream& in, StartPlan& p) {
  std::string rest;
  if (word == "seed") return static_cast<bool>(in >> p.seed);
  if (word == "screen") return (in >> p.screenW >> p.screenH) && p.screenW > 0 && p.screenH > 0;
  if (word == "overlays") return static_cast<bool>(in >> p.overlays);
  if (word == "guide") return static_cast<bool>(in >> p.guide);
  if (word == "walkthrough") return static_cast<bool>(in >> p.walkthrough >> p.walkthroughLines);
  std::getline(in >> std::ws, rest);
  Json j = Json::parse(rest, nullptr, false);
  if (!j.is_object()) return false;
  if (word == "record") return (p.record = j), true;
  if (word == "services") return (p.services = j), true;
  return false;
}
}  // namespace

bool readReplay(const std::string& path, Replay& out, std::string& error) {
  std::ifstream in(path);
  if (!in) return (error = "cannot read " + path), false;
  out = Replay{};
  std::string line;
  bool inEvents = false;
  for (int n = 1; std::getline(in, line); ++n) {
    if (line.empty() || line[0] == '#') continue;
    const std::string at = path + ":" + std::to_string(n) + ": ";
    if (inEvents) {
      auto e = fromLine(line, error);
      if (!e) return (error = at + error), false;
      out.events.push_back(*e);
      continue;
    }
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "events") inEvents = true;
    else if (!headerLine(word, words, out.plan)) return (error = at + "bad header line: " + line), false;
  }
  if (!inEvents) return (error = path + ": no \"events\" line"), false;
  return true;
}

}  // namespace monkey
