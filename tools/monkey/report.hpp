// A seed's whole play (run, the second run of --twice, shrinking) and its report, and a replay's.
#pragma once
#include <cstdint>
#include <set>
#include <string>

#include "shrink.hpp"

namespace monkey {

struct SeedTotals {
  int seeds = 0, failed = 0;
  long long events = 0;
  std::set<std::string> screens;
};

/// Plays one seed and prints its report on standard output; true when it passed. `tallyFd` gets one
/// line: the number of events played and the screens seen.
bool playSeed(const Context& ctx, uint64_t seed, long long events, bool twice, const ShrinkBudget& budget,
              int tallyFd);
/// Plays a replay file and prints what it found; true when it passed.
bool replayFile(const Context& ctx, const std::string& path);

}  // namespace monkey
