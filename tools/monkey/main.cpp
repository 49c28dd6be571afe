// The monkey: random play of the whole game through the window's stage entry points, with the game's
// invariants checked after every event. A failing seed leaves a replay file and a shortened one.
//   monkey [--seeds A-B] [--events N] [--jobs J] [--out DIR] [--allow KINDS] [--twice]
//   monkey --replay FILE [--out DIR] [--allow KINDS]
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "app/game.hpp"
#include "report.hpp"
#include "rt/art.hpp"
#include "rt/registry.hpp"

// Under the sanitizers every report must end the child at once, so the parent pins it to an event.
extern "C" const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }

namespace monkey {
namespace {

struct Options {
  uint64_t firstSeed = 1, lastSeed = 1;
  long long events = 10000;
  int jobs = 1;
  bool twice = false;
  std::string replay, out = "monkey-out", allow, assets = ER_ASSETS_DIR;
  ShrinkBudget shrink;
  int hangSeconds = 60;
};

const char* kUsage =
    "usage: monkey [--seeds A-B | --seed N] [--events N] [--jobs J] [--out DIR] [--allow KINDS] [--twice]\n"
    "       monkey --replay FILE [--out DIR] [--allow KINDS]\n"
    "  --events N         events per seed (default 10000)\n"
    "  --jobs J           seeds played at once (default 1)\n"
    "  --out DIR          replay files, logs and data folders (default monkey-out)\n"
    "  --allow KINDS      findings noted without failing: KIND[@ROOM][:TEXT], comma-separated\n"
    "  --twice            play every seed again with objects at other addresses; fail when the runs differ\n"
    "  --shrink-tests N   replays spent shortening a failing run (default 1000)\n"
    "  --shrink-seconds S time spent shortening a failing run (default 180)\n"
    "  --hang-seconds S   one event taking longer is a hang (default 60)\n";

bool parseSeeds(const std::string& v, Options& o) {
  const size_t dash = v.find('-');
  char* end = nullptr;
  o.firstSeed = std::strtoull(v.c_str(), &end, 10);
  o.lastSeed = dash == std::string::npos ? o.firstSeed : std::strtoull(v.c_str() + dash + 1, &end, 10);
  return end && *end == '\0' && o.lastSeed >= o.firstSeed;
}

// One option with its value; false with `error` when either is bad.
bool setOption(const std::string& a, const std::string& v, Options& o, std::string& error) {
  if (a == "--seeds" || a == "--seed") return parseSeeds(v, o) || ((error = "bad seeds " + v + " (N or A-B)"), false);
  if (a == "--events") return (o.events = std::atoll(v.c_str())) >= 1 || ((error = "bad event count " + v), false);
  if (a == "--jobs") return (o.jobs = std::max(1, std::atoi(v.c_str()))), true;
  if (a == "--out") return (o.out = v), true;
  if (a == "--allow") return (o.allow += "," + v), true;
  if (a == "--replay") return (o.replay = v), true;
  if (a == "--assets") return (o.assets = v), true;
  if (a == "--shrink-tests") return (o.shrink.tests = std::max(0, std::atoi(v.c_str()))), true;
  if (a == "--shrink-seconds") return (o.shrink.seconds = std::max(0, std::atoi(v.c_str()))), true;
  if (a == "--hang-seconds") return (o.hangSeconds = std::max(1, std::atoi(v.c_str()))), true;
  return (error = "unknown option " + a), false;
}

bool parse(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--help" || a == "-h") return (error = ""), false;
    if (a == "--twice") o.twice = true;
    else if (i + 1 >= argc) return (error = "unknown option or missing value: " + a), false;
    else if (!setOption(a, argv[++i], o, error)) return false;
  }
  return true;
}

// Each seed's line on the tally pipe: its events and the screens it saw.
void readTallies(int fd, SeedTotals& all) {
  std::string text;
  char buf[4096];
  for (ssize_t n; fd >= 0 && (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    long long n = 0;
    std::string screens, one;
    words >> n >> screens;
    all.events += n;
    for (std::istringstream list(screens); std::getline(list, one, ',');) all.screens.insert(one);
  }
}

// Plays every seed, `jobs` at a time, each in a process of its own that prints its own report.
SeedTotals runSeeds(const Context& ctx, const Options& o) {
  SeedTotals all;
  int tally[2] = {-1, -1};
  if (::pipe(tally) != 0) tally[0] = tally[1] = -1;
  int running = 0;
  auto reap = [&] {
    int status = 0;
    if (::wait(&status) <= 0) return running = 0, false;
    all.failed += !(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    return --running, true;
  };
  for (uint64_t seed = o.firstSeed; seed <= o.lastSeed; ++seed) {
    while (running >= o.jobs && reap()) {}
    std::cout.flush();
    const pid_t pid = ::fork();
    if (pid == 0) std::_Exit(playSeed(ctx, seed, o.events, o.twice, o.shrink, tally[1]) ? 0 : 1);
    if (pid > 0) ++running, ++all.seeds;
  }
  while (running > 0 && reap()) {}
  ::close(tally[1]);
  readTallies(tally[0], all);
  return all;
}

int run(const Options& o) {
  rt::ArtLibrary lib;
  registerGameClasses(rt::ClassRegistry::instance());
  rt::ArtErrors errors;
  rt::loadAssets(o.assets, lib, errors);
  for (const auto& line : errors.lines) std::cerr << line << "\n";
  if (!errors.ok()) return 2;
  Context ctx;
  ctx.lib = &lib;
  ctx.walkthroughDir = std::string(ER_SOURCE_DIR) + "/tests/walkthroughs";
  ctx.outDir = std::filesystem::absolute(o.out).string();
  ctx.hangSeconds = o.hangSeconds;
  std::string error;
  if (!ctx.allow.add(o.allow, error)) return (std::cerr << error << "\n"), 2;
  std::filesystem::create_directories(ctx.outDir);
  if (!o.replay.empty()) return replayFile(ctx, o.replay) ? 0 : 1;
  const auto start = std::chrono::steady_clock::now();
  const SeedTotals t = runSeeds(ctx, o);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::cout << t.seeds << " seeds, " << t.events << " events, " << t.failed << " failed, "
            << static_cast<int>(took.count()) << " s\nscreens seen:";
  for (const auto& s : t.screens) std::cout << " " << s;
  std::cout << std::endl;
  return t.failed ? 1 : 0;
}

}  // namespace
}  // namespace monkey

int main(int argc, char** argv) {
  monkey::Options o;
  std::string error;
  if (!monkey::parse(argc, argv, o, error)) return (std::cerr << error << "\n" << monkey::kUsage), 2;
  return monkey::run(o);
}
