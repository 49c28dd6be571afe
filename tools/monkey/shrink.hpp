// From a failing run to a short one: the prefix that ends at the failing event, then delta debugging
// (whole chunks of events left out while the run still fails the same way).
#pragma once
#include <functional>
#include <vector>

#include "runner.hpp"

namespace monkey {

struct Shrunk {
  bool reproduced = false;  // the prefix, played again, failed the same way
  Replay prefix;            // every event up to and including the one after which it failed
  Replay minimal;           // a subset of the prefix that still fails the same way
  int tests = 0;            // replays played while shrinking
};

struct ShrinkBudget {
  int tests = 1000;
  double seconds = 180;
};

/// Delta debugging on complements: leaves out chunks of events while `fails` still holds, halving the
/// chunks until no single event can go, or until `spent`.
std::vector<Event> ddmin(std::vector<Event> events, const std::function<bool(const std::vector<Event>&)>& fails,
                         const std::function<bool()>& spent);

/// Shrinks `run`, whose play ended in `failed`. Replays are played in `work`.
Shrunk shrink(const Context& ctx, const Replay& run, const Outcome& failed, const ShrinkBudget& budget,
              const std::string& work);

}  // namespace monkey
