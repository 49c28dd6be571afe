// Reports of seeds and replays: one line for a run that passed, the files to look at for one that failed.
#include "report.hpp"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <sstream>

namespace monkey {
namespace {

// Turns the outcome of a seed or a replay into text and decides which files stay on disk. playSeed
// runs a seed, sends its tally, may run it again, and hands a failure to reportFailure, which
// shortens it from the replay file. The files of a passed seed are deleted, those of a failed one
// kept.
std::string summary(const Outcome& o) {
  std::ostringstream s;
  s << o.events << " events, " << o.starts << (o.starts == 1 ? " start" : " starts") << ", rooms";
  bool any = false;
  // Room 0 is left out: rooms {0, 3} print as "rooms 3", and {0} alone as "rooms none".
  for (int r : o.rooms)
    if (r) s << " " << r, any = true;
  if (!any) s << " none";
  if (o.scriptLines) s << ", walkthrough lines " << o.scriptLines << " (" << o.scriptMisses << " not passed)";
  for (const auto& [k, n] : o.noted) s << ", noted " << k << " x" << n;
  s << ", digest " << std::hex << o.digest << std::dec;
  return s.str();
}

std::string withCount(const std::string& path, const Replay& r) {
  return path + " (" + std::to_string(r.events.size()) + " events)";
}

// "EVENTS SCREEN,SCREEN,..." for the run's total.
void writeTally(int fd, const Outcome& o) {
  std::string line = std::to_string(o.events) + " ";
  for (const auto& s : o.screens) line += s + ",";
  line += "\n";
  // One write for the whole line, since seeds played at once share the pipe: a write of up to
  // PIPE_BUF bytes is not mixed with another's.
  if (fd >= 0 && ::write(fd, line.data(), line.size()) < 0) return;
}

// The failing run's files: the replay, the shortest failing prefix, and the smaller set that fails.
void reportFailure(const Context& ctx, std::ostream& out, const std::string& replayPath, const Outcome& o,
                   const ShrinkBudget& budget, const std::string& work) {
  out << "  FAILED after event " << o.failedAt << ": " << o.failure->text() << "\n"
      << "  replay: " << replayPath << "\n";
  Replay run;
  std::string error;
  // The outcome carries no events; the run's children appended them to the replay file as they
  // played, so shortening starts from there.
  if (!readReplay(replayPath, run, error)) return void(out << "  cannot read it back: " << error << "\n");
  Shrunk s = shrink(ctx, run, o, budget, work);
  const std::string prefixPath = replayPath + ".prefix", minPath = replayPath + ".min";
  writeReplay(prefixPath, s.prefix);
  out << "  shortest failing prefix: " << withCount(prefixPath, s.prefix) << "\n";
  if (!s.reproduced) return void(out << "  the prefix did NOT fail again when replayed: the run is not reproducible\n");
  writeReplay(minPath, s.minimal);
  out << "  shortened by leaving events out: " << withCount(minPath, s.minimal) << " after " << s.tests
      << " replays\n  play it again: monkey --replay " << minPath << "\n";
}

void removeRun(const std::string& base) {
  std::error_code ec;
  for (const char* suffix : {"", ".again"}) {
    std::filesystem::remove_all(base + suffix, ec);
    std::filesystem::remove(base + suffix + ".replay", ec);
    std::filesystem::remove(base + suffix + ".log", ec);
  }
}

}  // namespace

bool playSeed(const Context& ctx, uint64_t seed, long long events, bool twice, const ShrinkBudget& budget,
              int tallyFd) {
  const std::string base = ctx.outDir + "/seed-" + std::to_string(seed);
  const std::string replayPath = base + ".replay";
  Outcome o = runSeed(ctx, seed, events, replayPath);
  // Sent before any second run or shortening, so the totals count the first run's events alone.
  writeTally(tallyFd, o);
  std::ostringstream out;
  out << "seed " << seed << ": " << summary(o) << "\n";
  if (!o.failure && twice) {
    // The last argument reshapes the heap first, so a result that hangs on object addresses can
    // show up as another digest.
    const Outcome again = runSeed(ctx, seed, events, base + ".again.replay", true);
    if (again.digest != o.digest || again.events != o.events)
      out << "  FAILED: the second run of the seed differs (digest " << std::hex << again.digest << std::dec
          << ", " << again.events << " events); compare " << replayPath << " with " << base << ".again.replay\n";
    if (again.digest != o.digest || again.events != o.events) o.failure = Finding{"nondeterministic", 0, ""};
  }
  // Two differing runs give no single failing event to shorten towards; both replay files stay for
  // comparison.
  if (o.failure && o.failure->kind != "nondeterministic") reportFailure(ctx, out, replayPath, o, budget, base + ".shrink");
  // Gathered first and written together, so reports of parallel seeds do not mix line by line. The
  // flush is needed because the seed's process ends with _Exit, which leaves std::cout unflushed.
  std::cout << out.str() << std::flush;
  if (!o.failure) removeRun(base);  // the seed plays it again; a long run would fill the disk
  return !o.failure;
}

bool replayFile(const Context& ctx, const std::string& path) {
  Replay r;
  std::string error;
  if (!readReplay(path, r, error)) return (std::cerr << error << "\n"), false;
  const std::string work = ctx.outDir + "/replay";
  // The false keeps the normal exit with its leak check; the folder and log of an earlier replay
  // are removed first.
  const Outcome o = runReplay(ctx, r, work, false);
  std::cout << path << ": " << summary(o) << "\n";
  if (o.failure) std::cout << "  FAILED after event " << o.failedAt << ": " << o.failure->text() << "\n";
  std::cout << "  the game's standard error: " << work << ".log" << std::endl;
  return !o.failure;
}

}  // namespace monkey
