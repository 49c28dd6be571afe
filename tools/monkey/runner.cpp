// The monkey's runs: children that each play one start of the game, and the parent that chains them.
#include "runner.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>

#include "generator.hpp"
#include "rt/stage.hpp"
#include "session.hpp"

namespace monkey {
namespace {

using Json = nlohmann::json;
constexpr int kHangExit = 86;

// One start of the game: generated (events null, written to `replay`) or replayed from `events`.
struct Segment {
  const StartPlan* plan = nullptr;
  int index = 0;                              // starts before this one
  const std::vector<Event>* events = nullptr;
  long long first = 0;                        // index of this start's first event in the whole run
  long long budget = 0;                       // events left to generate
  std::string replay, work, log;
  uint64_t digest = 0;
  long long diskComplete = 0;  // the highest complete_number the record file held before this start
  bool quick = false;          // a shrinking test: no leak check at exit
  bool reshapeHeap = false;
};

struct Report {
  long long next = 0;  // index of the first event the next start plays
  bool restart = false;
  std::optional<Finding> failure;
  long long failedAt = -1;
  std::map<std::string, long long> noted;
  std::set<int> rooms;
  std::set<std::string> screens;
  uint64_t digest = 0;
  long long diskComplete = 0;
  int scriptLines = 0, scriptMisses = 0;  // walkthrough lines played, and those that did not pass
};

uint64_t mix(uint64_t h, const std::string& s) {
  for (unsigned char c : s) h = (h ^ c) * 0x100000001B3ull;
  return (h ^ 0xFF) * 0x100000001B3ull;
}

void onAlarm(int) { _exit(kHangExit); }

std::vector<std::string> guide(const Context& ctx, const StartPlan& p) {
  return p.guide.empty() ? std::vector<std::string>() : guideLines(ctx.walkthroughDir + "/" + p.guide);
}

// The child's loop. `progress` (shared with the parent) names the event being applied, so a crash
// or a hang is pinned to it.
class Player {
 public:
  Player(const Context& ctx, const Segment& seg, long long* progress)
      : ctx_(ctx), seg_(seg), progress_(progress), session_(*ctx.lib, *seg.plan, seg.work),
        gen_(seg.plan->seed, seg.index, guide(ctx, *seg.plan)) {
    if (!seg.events) replay_ = std::fopen(seg.replay.c_str(), "a");
  }
  ~Player() {
    if (replay_) std::fclose(replay_);
  }
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  Report play() {
    std::error_code ec;
    const auto logged = std::filesystem::file_size(seg_.log, ec);
    session_.start(seg_.index == 0, ctx_.walkthroughDir);
    rep_.digest = seg_.digest;
    at_ = seg_.first;
    if (seg_.index > 0) noticeAtStart(ec ? 0 : logged);
    if (rep_.failure || !check(seg_.first - 1)) return finish();
    while (auto e = nextEvent()) {
      const long long i = at_++;
      *progress_ = i;
      alarm(static_cast<unsigned>(ctx_.hangSeconds));
      rep_.digest = mix(rep_.digest, toLine(*e));
      if (e->kind == Event::Kind::Restart) {
        rep_.restart = true;
        break;
      }
      session_.apply(*e);
      if (!check(i)) break;
    }
    alarm(0);
    return finish();
  }

 private:
  std::optional<Event> nextEvent() {
    if (seg_.events) return nextReplayed();
    if (at_ - seg_.first >= seg_.budget) return std::nullopt;
    if (session_.quit()) pending_.assign(1, Event::of(Event::Kind::Restart));
    if (pending_.empty()) {
      auto v = gen_.next(session_.stage());
      pending_.assign(v.begin(), v.end());
    }
    Event e = pending_.front();
    pending_.pop_front();
    // On disk before it is applied: a crash in it leaves the event that caused it.
    if (replay_) std::fprintf(replay_, "%s\n", toLine(e).c_str()), std::fflush(replay_);
    return e;
  }

  // After the game quit, the events up to the next restart have no window to go to.
  std::optional<Event> nextReplayed() {
    const auto& all = *seg_.events;
    while (session_.quit() && at_ < static_cast<long long>(all.size()) && all[at_].kind != Event::Kind::Restart) ++at_;
    if (at_ >= static_cast<long long>(all.size())) return std::nullopt;
    return all[at_];
  }

  bool check(long long i) {
    for (const Finding& f : checks_.run()) {
      if (ctx_.allow.allows(f)) {
        ++rep_.noted[f.kind + "@" + std::to_string(f.room)];
        continue;
      }
      rep_.failure = f;
      rep_.failedAt = i;
      return false;
    }
    rep_.digest = mix(rep_.digest, std::to_string(checks_.room()) + "/" + std::to_string(session_.stage().revision()));
    rep_.rooms.insert(checks_.room());
    return true;
  }

  // The next start reads the record the last one left without a word about it.
  void noticeAtStart(std::uintmax_t from) {
    std::ifstream in(seg_.log);
    in.seekg(static_cast<std::streamoff>(from));
    for (std::string line; std::getline(in, line);)
      if (line.rfind("eighteen-rooms: the record", 0) == 0 || line.rfind("eighteen-rooms: the save record", 0) == 0) {
        rep_.failure = Finding{"record-notice", 0, "the start after a restart said: " + line};
        rep_.failedAt = seg_.first - 1;
        return;
      }
  }

  Report finish() {
    rep_.next = at_;
    rep_.scriptLines = session_.scriptLines(), rep_.scriptMisses = session_.scriptMisses();
    rep_.diskComplete = checks_.diskComplete();
    rep_.screens = checks_.screens();
    return rep_;
  }

  const Context& ctx_;
  const Segment& seg_;
  long long* progress_;
  Session session_;
  Checks checks_{session_, seg_.diskComplete};
  Generator gen_;
  std::deque<Event> pending_;
  FILE* replay_ = nullptr;
  long long at_ = 0;
  Report rep_;
};

Json toJson(const Report& r) {
  Json j = {{"next", r.next},     {"restart", r.restart}, {"failedAt", r.failedAt},
            {"noted", r.noted},   {"rooms", r.rooms},     {"digest", r.digest}, {"screens", r.screens},
            {"diskComplete", r.diskComplete}, {"scriptLines", r.scriptLines}, {"scriptMisses", r.scriptMisses}};
  if (r.failure) j["failure"] = {{"kind", r.failure->kind}, {"room", r.failure->room}, {"detail", r.failure->detail}};
  return j;
}

bool fromJson(const std::string& text, Report& r) {
  Json j = Json::parse(text, nullptr, false);
  if (!j.is_object()) return false;
  r.next = j["next"], r.restart = j["restart"], r.failedAt = j["failedAt"];
  r.noted = j["noted"].get<std::map<std::string, long long>>();
  r.rooms = j["rooms"].get<std::set<int>>();
  r.screens = j["screens"].get<std::set<std::string>>();
  r.digest = j["digest"], r.scriptLines = j["scriptLines"], r.scriptMisses = j["scriptMisses"], r.diskComplete = j["diskComplete"];
  if (j.contains("failure"))
    r.failure = Finding{j["failure"]["kind"], j["failure"]["room"], j["failure"]["detail"]};
  return true;
}

// Blocks of many sizes with every third one freed: later allocations fill the holes in another order.
void reshapeHeap() {
  static std::vector<std::unique_ptr<char[]>> kept;
  for (int i = 0; i < 4000; ++i) kept.emplace_back(new char[static_cast<size_t>(i * 7919 % 700 + 1)]);
  for (size_t i = 0; i < kept.size(); i += 3) kept[i].reset();
}

[[noreturn]] void childMain(const Context& ctx, const Segment& seg, int out, long long* progress) {
  // The game's output goes to the run's log, never to the terminal of whoever started the monkey.
  int log = ::open(seg.log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (log < 0) log = ::open("/dev/null", O_WRONLY);
  ::dup2(log, STDERR_FILENO), ::dup2(log, STDOUT_FILENO);
  ::signal(SIGALRM, onAlarm);
  if (seg.reshapeHeap) reshapeHeap();
  std::string text;
  {
    Player p(ctx, seg, progress);
    text = toJson(p.play()).dump() + "\n";
  }
  for (size_t done = 0; done < text.size();) {
    ssize_t n = ::write(out, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  ::close(out);
  if (seg.quick) _exit(0);  // a shrinking test needs no leak check at exit
  std::exit(0);
}

std::string readAll(int fd) {
  std::string s;
  char buf[4096];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    s.append(buf, static_cast<size_t>(n));
  }
  return s;
}

// What the parent makes of a child that did not end cleanly.
Finding death(int status, const std::string& log) {
  const std::string see = log.empty() ? "" : " (see " + log + ")";
  if (WIFEXITED(status) && WEXITSTATUS(status) == kHangExit) return {"hang", 0, "an event took too long" + see};
  if (WIFSIGNALED(status)) return {"crash", 0, "killed by signal " + std::to_string(WTERMSIG(status)) + see};
  return {"crash", 0, "exit status " + std::to_string(WEXITSTATUS(status)) + ", a sanitizer report" + see};
}

Report forkSegment(const Context& ctx, const Segment& seg) {
  int fds[2];
  auto* progress = static_cast<long long*>(
      ::mmap(nullptr, sizeof(long long), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));
  Report r;
  if (progress == MAP_FAILED || ::pipe(fds) != 0) return (r.failure = Finding{"crash", 0, "cannot start a child"}), r;
  *progress = seg.first - 1;
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid == 0) ::close(fds[0]), childMain(ctx, seg, fds[1], progress);
  ::close(fds[1]);
  const std::string text = readAll(fds[0]);
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  const bool parsed = fromJson(text, r);
  const bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  if (!clean && !(parsed && r.failure)) {
    r.failure = death(status, seg.log);
    r.failedAt = *progress;
  }
  ::munmap(progress, sizeof(long long));
  return r;
}

void merge(Outcome& o, const Report& r) {
  ++o.starts;
  o.digest = r.digest;
  o.scriptLines += r.scriptLines, o.scriptMisses += r.scriptMisses;
  o.rooms.insert(r.rooms.begin(), r.rooms.end());
  o.screens.insert(r.screens.begin(), r.screens.end());
  for (const auto& [k, n] : r.noted) o.noted[k] += n;
  if (r.failure) o.failure = r.failure, o.failedAt = r.failedAt;
}

// Starts the game again after each restart until the events run out or something fails.
Outcome chain(const Context& ctx, Segment seg, long long total) {
  Outcome o;
  for (;;) {
    const Report r = forkSegment(ctx, seg);
    merge(o, r);
    o.events = r.failure ? r.failedAt + 1 : r.next;
    if (r.failure || !r.restart || r.next >= total) break;
    seg.index++, seg.first = r.next, seg.budget = total - r.next, seg.digest = r.digest;
    seg.diskComplete = r.diskComplete;
  }
  return o;
}

}  // namespace

Outcome runSeed(const Context& ctx, uint64_t seed, long long budget, const std::string& replayPath,
                bool reshape) {
  const StartPlan plan = planFor(seed, ctx.walkthroughDir);
  Replay header{plan, {}};
  writeReplay(replayPath, header);
  Segment seg;
  seg.plan = &plan, seg.budget = budget, seg.replay = replayPath, seg.reshapeHeap = reshape;
  seg.work = replayPath.substr(0, replayPath.rfind(".replay"));
  seg.log = seg.work + ".log";
  std::filesystem::remove_all(seg.work);
  std::filesystem::remove(seg.log);
  return chain(ctx, seg, budget);
}

Outcome runReplay(const Context& ctx, const Replay& r, const std::string& work, bool quick) {
  Segment seg;
  seg.plan = &r.plan, seg.events = &r.events, seg.work = work, seg.log = work + ".log", seg.quick = quick;
  std::filesystem::remove_all(work);
  std::filesystem::remove(seg.log);
  return chain(ctx, seg, static_cast<long long>(r.events.size()));
}

}  // namespace monkey
