// Runs of the monkey: a seed's generated run or a replay, each start of the game in a child process of
// its own, so a crash, a sanitizer report or a hang is caught and reported with the events that led to it.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>

#include "checks.hpp"
#include "plan.hpp"

namespace rt {
class ArtLibrary;
}

namespace monkey {

struct Context {
  const rt::ArtLibrary* lib = nullptr;  // loaded before any child starts, and shared by all of them
  std::string walkthroughDir;
  std::string outDir;                   // replay files, logs and each run's data folder
  Allowances allow;
  int hangSeconds = 60;                 // one event taking longer is a hang
};

struct Outcome {
  long long events = 0;  // events played
  int starts = 0;        // game starts (1 + restarts)
  std::optional<Finding> failure;
  long long failedAt = -1;  // index of the event after which the failure was seen
  std::map<std::string, long long> noted;  // allowed findings, by "kind@room"
  std::set<int> rooms;
  std::set<std::string> screens;  // main content labels, panels, "room-clear"
  uint64_t digest = 0;   // of every event and the state after it: equal runs have equal digests
  int scriptLines = 0, scriptMisses = 0;  // walkthrough lines played, and those that did not pass
};

/// Plays `budget` generated events for a seed, writing every event to `replayPath` before it is applied.
/// With `reshapeHeap` every start first leaves holes in the heap, so objects land at other addresses
/// (a run whose events depend on the order of addresses then plays differently).
Outcome runSeed(const Context& ctx, uint64_t seed, long long budget, const std::string& replayPath,
                bool reshapeHeap = false);
/// Plays a replay's events, its restarts included, in `work` (emptied first), the game's output in
/// `work`.log. `quick` skips the leak check at each start's end (for the many replays of shrinking).
Outcome runReplay(const Context& ctx, const Replay& r, const std::string& work, bool quick);

}  // namespace monkey
