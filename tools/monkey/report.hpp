// A seed's whole play (run, the second run of --twice, shrinking) and its report, and a replay's.
#pragma once
#include <cstdint>

#include "shrink.hpp"

namespace monkey {

struct SeedTotals {
  int seeds = 0, failed = 0;
  long long events = 0;
};

/// Plays one seed and prints its report on standard output; true when it passed. `eventsFd` gets the
/// number of events played, as one line.
bool playSeed(const Context& ctx, uint64_t seed, long long events, bool twice, const ShrinkBudget& budget,
              int eventsFd);
/// Plays a replay file and prints what it found; true when it passed.
bool replayFile(const Context& ctx, const std::string& path);

}  // namespace monkey
