// Prefix and delta debugging over a replay's events, each test a replay in child processes.
#include "shrink.hpp"

#include <chrono>

namespace monkey {
namespace {

// The same fault: the same kind in the same room, and for a reported error the same message.
bool sameFailure(const Finding& a, const Finding& b) {
  if (a.kind != b.kind || a.room != b.room) return false;
  return (a.kind != "contract-error" && a.kind != "exception") || a.detail == b.detail;
}

class Shrinker {
 public:
  Shrinker(const Context& ctx, const Replay& base, const Finding& want, const ShrinkBudget& b, std::string work)
      : ctx_(ctx), base_(base), want_(want), budget_(b), work_(std::move(work)),
        start_(std::chrono::steady_clock::now()) {}

  bool fails(const std::vector<Event>& events) {
    ++tests_;
    Replay r{base_.plan, events};
    Outcome o = runReplay(ctx_, r, work_, true);
    return o.failure && sameFailure(*o.failure, want_);
  }

  bool spent() const {
    const std::chrono::duration<double> used = std::chrono::steady_clock::now() - start_;
    return tests_ >= budget_.tests || used.count() >= budget_.seconds;
  }

  // Leaves out one of n chunks at a time; n doubles when no chunk can go (ddmin on complements).
  std::vector<Event> ddmin(std::vector<Event> events) {
    size_t n = 2;
    while (events.size() >= 2 && !spent()) {
      const size_t chunk = (events.size() + n - 1) / n;
      bool cut = false;
      for (size_t from = 0; from < events.size() && !spent(); from += chunk) {
        std::vector<Event> rest(events.begin(), events.begin() + static_cast<long>(from));
        rest.insert(rest.end(), events.begin() + static_cast<long>(std::min(events.size(), from + chunk)), events.end());
        if (!fails(rest)) continue;
        events = std::move(rest);
        n = std::max<size_t>(n - 1, 2);
        cut = true;
        break;
      }
      if (cut) continue;
      if (n >= events.size()) break;
      n = std::min(events.size(), n * 2);
    }
    return events;
  }

  int tests() const { return tests_; }

 private:
  const Context& ctx_;
  const Replay& base_;
  Finding want_;
  ShrinkBudget budget_;
  std::string work_;
  std::chrono::steady_clock::time_point start_;
  int tests_ = 0;
};

}  // namespace

Shrunk shrink(const Context& ctx, const Replay& run, const Outcome& failed, const ShrinkBudget& budget,
              const std::string& work) {
  Shrunk s;
  const long long keep = std::min<long long>(failed.failedAt + 1, static_cast<long long>(run.events.size()));
  s.prefix = {run.plan, std::vector<Event>(run.events.begin(), run.events.begin() + std::max(0LL, keep))};
  s.minimal = s.prefix;
  if (!failed.failure) return s;
  Shrinker sh(ctx, run, *failed.failure, budget, work);
  s.reproduced = sh.fails(s.prefix.events);
  if (s.reproduced) s.minimal.events = sh.ddmin(s.prefix.events);
  s.tests = sh.tests();
  return s;
}

}  // namespace monkey
