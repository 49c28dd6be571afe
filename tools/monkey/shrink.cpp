// Prefix and delta debugging over a replay's events, each test a replay in child processes.
#include "shrink.hpp"

#include <chrono>

namespace monkey {
namespace {

// The same fault: the same kind in the same room, and for a reported error the same message.
bool sameFailure(const Finding& a, const Finding& b) {
  if (a.kind != b.kind || a.room != b.room) return false;
  // Other kinds match on kind and room alone, so a detail text that varies between replays does
  // not stop the shrinking.
  return (a.kind != "contract-error" && a.kind != "exception") || a.detail == b.detail;
}

// `from` must lie within the list. The end is clamped because the last chunk may be short: 10
// events in chunks of 3 leave one event at 9.
std::vector<Event> without(const std::vector<Event>& events, size_t from, size_t count) {
  std::vector<Event> rest(events.begin(), events.begin() + static_cast<long>(from));
  rest.insert(rest.end(), events.begin() + static_cast<long>(std::min(events.size(), from + count)), events.end());
  return rest;
}

}  // namespace

std::vector<Event> ddmin(std::vector<Event> events, const std::function<bool(const std::vector<Event>&)>& fails,
                         const std::function<bool()>& spent) {
  size_t n = 2;
  while (events.size() >= 2 && !spent()) {
    const size_t chunk = (events.size() + n - 1) / n;
    bool cut = false;
    for (size_t from = 0; from < events.size() && !spent() && !cut; from += chunk) {
      std::vector<Event> rest = without(events, from, chunk);
      // A list replaces `events` only after it was seen to fail, so running out of budget still
      // returns the shortest failing list found.
      if (fails(rest)) events = std::move(rest), cut = true;
    }
    // One chunk fewer keeps the chunk size: 8 events at n = 4 lose 2, then 6 at n = 3 are again
    // tried in twos.
    if (cut) n = std::max<size_t>(n - 1, 2);
    else if (n >= events.size()) break;
    else n = std::min(events.size(), n * 2);
  }
  return events;
}

Shrunk shrink(const Context& ctx, const Replay& run, const Outcome& failed, const ShrinkBudget& budget,
              const std::string& work) {
  Shrunk s;
  // `failedAt` is an index, so the count is one more; its default of -1 gives an empty prefix.
  const long long keep = std::min<long long>(failed.failedAt + 1, static_cast<long long>(run.events.size()));
  s.prefix = {run.plan, std::vector<Event>(run.events.begin(), run.events.begin() + std::max(0LL, keep))};
  s.minimal = s.prefix;
  if (!failed.failure) return s;
  const auto start = std::chrono::steady_clock::now();
  auto fails = [&](const std::vector<Event>& events) {
    ++s.tests;
    const Outcome o = runReplay(ctx, Replay{run.plan, events}, work, true);
    return o.failure && sameFailure(*o.failure, *failed.failure);
  };
  // Asked between replays, so one already running is played to its end.
  auto spent = [&] {
    const std::chrono::duration<double> used = std::chrono::steady_clock::now() - start;
    return s.tests >= budget.tests || used.count() >= budget.seconds;
  };
  s.reproduced = fails(s.prefix.events);
  if (s.reproduced) s.minimal.events = ddmin(s.prefix.events, fails, spent);
  return s;
}

}  // namespace monkey
