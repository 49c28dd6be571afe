// The driver's run loop and its commands: touch through the real hit testing, ticks, checks and output.
#include <fstream>
#include <iostream>

#include "rt/app.hpp"
#include "rt/driver.hpp"
#include "rt/json.hpp"
#include "rt/record.hpp"
#include "rt/sound.hpp"
#include "rt/stage.hpp"

// Screenshots need the drawing library; without it `shot` reports that it cannot run.
#if __has_include("rt/render.hpp")
#include "rt/render.hpp"
#define ER_DRIVER_HAS_RENDER 1
#else
#define ER_DRIVER_HAS_RENDER 0
#endif

namespace rt {
namespace {

// The frame limit for `wait` and `until` when the script gives none.
constexpr int kDefaultMaxFrames = 600;

std::string dumped(const Json& v) {
  std::string text;
  if (!dumpJsonText(v, text)) throw DriverError("the value is nested deeper than " + std::to_string(kJsonMaxDepth));
  return text;
}

// The counts include the command word itself, so 2, 2 means exactly one argument.
void needWords(const ScriptLine& l, size_t least, size_t most, const char* usage) {
  if (l.words.size() < least || l.words.size() > most) throw DriverError(std::string("usage: ") + usage);
}

// A word as a name: the string it holds when quoted, else its text.
std::string nameOf(const ScriptWord& w) { return w.value.is_string() ? w.value.get<std::string>() : w.text; }

int countArg(const ScriptLine& l, size_t i, int fallback) {
  if (i >= l.words.size()) return fallback;
  const Json& v = l.words[i].value;
  // The range is checked on the wide type first, so the narrowing to int below can't overflow.
  if (!v.is_number_integer() || v.get<long long>() < 0 || v.get<long long>() > 10'000'000)
    throw DriverError("bad frame count " + l.words[i].text + " (a whole number, 0 or more)");
  return v.get<int>();
}

double numberArg(const ScriptLine& l, size_t i) {
  // The index is not checked here; callers run needWords first.
  const Json& v = l.words[i].value;
  if (!v.is_number()) throw DriverError("bad number " + l.words[i].text);
  return v.get<double>();
}

}  // namespace

Driver::Driver(Stage& stage, std::ostream& out, std::ostream& err) : stage_(stage), out_(out), err_(err) {
  commands_ = {{"tap", &Driver::cmdTap},       {"press", &Driver::cmdPress},   {"move", &Driver::cmdMove},
               {"release", &Driver::cmdRelease}, {"tick", &Driver::cmdTick},   {"wait", &Driver::cmdWait},
               {"until", &Driver::cmdUntil},   {"key", &Driver::cmdKey},       {"app", &Driver::cmdApp},
               {"status", &Driver::cmdStatus}, {"expect", &Driver::cmdExpect}, {"print", &Driver::cmdPrint},
               {"shot", &Driver::cmdShot},     {"fault", &Driver::cmdFault}};
  installBuiltins();
}

int Driver::runFile(const std::string& path) {
  // A script on standard input is flushed after each reply, so a program feeding lines through a
  // pipe can wait for an answer before sending the next one.
  if (path == "-") return run(std::cin, true);
  std::ifstream in(path);
  if (!in) {
    err_ << "cannot read the script " << path << "\n";
    return 2;
  }
  return run(in, false);
}

int Driver::run(std::istream& in, bool flushEach) {
  std::string line;
  // Blank and comment lines are counted too, so the number in an error or a failure matches the
  // line in the script.
  for (int n = 1; std::getline(in, line); ++n) {
    std::string result = runLine(line, n);
    if (result.empty()) continue;
    out_ << result << '\n';
    if (flushEach) out_.flush();
  }
  out_ << passed_ << " passed, " << failed_ << " failed" << std::endl;
  return exitCode();
}

std::string Driver::runLine(const std::string& text, int number) {
  // Failures become an error line here instead of leaving the function, so one bad line doesn't
  // stop the rest of the script.
  try {
    ScriptLine l = parseScriptLine(text);
    if (l.words.empty()) return "";
    // Tested after the empty-line check, so blank lines and comments that follow a quit raise no
    // errors, while every further command does.
    if (Application::instance().quitRequested()) throw DriverError("the game has quit");
    return execute(l, number);
  } catch (const DriverError& e) {
    return errorLine(number, e.what());
  } catch (const std::exception& e) {
    return errorLine(number, std::string("unexpected failure: ") + e.what());
  }
}

std::string Driver::errorLine(int n, const std::string& msg) {
  ++errors_;
  return "error " + std::to_string(n) + ": " + msg;
}

// An error the stage reported while the command ran (a broken art contract) turns its line into an error.
std::string Driver::execute(const ScriptLine& l, int n) {
  // The lookup uses the word as written, so a command name in quotes is not found.
  auto it = commands_.find(l.words[0].text);
  if (it == commands_.end()) throw DriverError("unknown command " + l.words[0].text);
  // Stage::reportError keeps each distinct message once, so the list grows only for a message it
  // has not seen before.
  const size_t reported = stage_.errors().size();
  const int passed = passed_, failed = failed_;
  std::string result = (this->*(it->second))(l, n);
  if (stage_.errors().size() == reported) return result;
  // Takes back what a check counted during this command, so the line counts once, as an error. If
  // an `until` raised passed_ from 3 to 4 while the stage reported a message, passed_ returns to 3
  // and errorLine adds one to errors_.
  passed_ = passed, failed_ = failed;
  // The old size is the index of the first message added by this command; later ones stay in the
  // stage's list but are not printed here.
  return errorLine(n, stage_.errors()[reported]);
}

// Commands that let time pass all go through here, which keeps the sound clock in step with the
// stage, one tick each per frame.
void Driver::frame() {
  stage_.tick();
  SoundSystem::instance().tick();
}

// Takes a stage point and converts it to the screen point that the Stage handlers expect; they
// convert it back. With an 800 by 600 game on a 2000 by 1200 screen the scale is 2 and the side
// margin 200, so stage (100, 50) is sent as (400, 100). pointer_ keeps the stage point for a later
// `move` or `release`.
void Driver::pointAt(void (Stage::*fn)(Point), Point p) {
  pointer_ = p;
  const double s = stage_.screenScale();
  const Point off = stage_.screenOffset();
  (stage_.*fn)({p.x * s + off.x, p.y * s + off.y});
}

std::string Driver::cmdTap(const ScriptLine& l, int) {
  needWords(l, 2, 2, "tap TARGET");
  // The centre is taken once, so the release lands on the same point even if the press handlers
  // move the target. No frame runs between the two.
  const Point c = stageCentre(*resolveTappable(stage_, nameOf(l.words[1])));
  pointAt(&Stage::pointerDown, c);
  pointAt(&Stage::pointerUp, c);
  frame();
  return "ok";
}

// Runs no frame, so the script decides with `tick` or `move` how long the press is held.
std::string Driver::cmdPress(const ScriptLine& l, int) {
  needWords(l, 2, 2, "press TARGET");
  pointAt(&Stage::pointerDown, stageCentre(*resolveTappable(stage_, nameOf(l.words[1]))));
  return "ok";
}

std::string Driver::cmdMove(const ScriptLine& l, int) {
  needWords(l, 3, 3, "move DX DY");
  // The offsets are in stage units and add up from the last pointer position: after a press at
  // (100, 50), `move 20 -10` goes to (120, 40).
  pointAt(&Stage::pointerMove, {pointer_.x + numberArg(l, 1), pointer_.y + numberArg(l, 2)});
  frame();
  return "ok";
}

std::string Driver::cmdRelease(const ScriptLine& l, int) {
  needWords(l, 1, 1, "release");
  // The release happens wherever the last press or move left the pointer, without running a frame.
  pointAt(&Stage::pointerUp, pointer_);
  return "ok";
}

std::string Driver::cmdTick(const ScriptLine& l, int) {
  needWords(l, 1, 2, "tick [N]");
  for (int i = countArg(l, 1, 1); i > 0; --i) frame();
  return "ok";
}

// At least one frame, so calls posted for the next tick (queued callbacks) are delivered.
std::string Driver::cmdWait(const ScriptLine& l, int n) {
  needWords(l, 1, 2, "wait [N]");
  const int most = countArg(l, 1, kDefaultMaxFrames);
  // The i == 0 test forces a first frame on a stage that already looks quiet; `wait 0` still runs
  // none. Quiet means no playing clip of more than one frame, no enter-frame listener and no
  // posted call.
  for (int i = 0; i < most && (i == 0 || !stage_.quiet()); ++i) frame();
  // Running out of frames only leaves a note on the error stream; the command still answers ok.
  if (!stage_.quiet()) err_ << "line " << n << ": still not quiet after " << most << " frames\n";
  return "ok";
}

std::string Driver::cmdUntil(const ScriptLine& l, int n) {
  needWords(l, 4, 5, "until QUERY OP VALUE [N]");
  return check(l, countArg(l, 4, kDefaultMaxFrames), n);
}

std::string Driver::cmdExpect(const ScriptLine& l, int n) {
  needWords(l, 4, 4, "expect QUERY OP VALUE");
  return check(l, 0, n);
}

// The query is compared once before any frame runs, so `expect`, which passes 0, looks only at the
// present state. With a limit of 3 there are at most four comparisons and three frames. A query or
// operator that throws leaves both counts untouched, and runLine reports it as an error.
std::string Driver::check(const ScriptLine& l, int maxFrames, int n) {
  const std::string& q = l.words[1].text;
  const std::string& op = l.words[2].text;
  const Json& want = l.words[3].value;
  Json got = query(q);
  bool holds = compareValues(got, op, want);
  for (int i = 0; !holds && i < maxFrames; ++i) {
    frame();
    got = query(q);
    holds = compareValues(got, op, want);
  }
  if (holds) {
    ++passed_;
    return "ok";
  }
  ++failed_;
  return "fail " + std::to_string(n) + ": " + q + " is " + dumped(got);
}

std::string Driver::cmdKey(const ScriptLine& l, int) {
  needWords(l, 2, 2, "key back");
  if (l.words[1].text != "back") throw DriverError("unknown key " + l.words[1].text + " (back)");
  // A true result means the default action goes ahead, so the quit is requested here and later
  // commands in the script fail.
  if (Application::instance().keyDown(KeyEvent::BACK)) {
    err_ << "the back key's default action quits the game\n";
    Application::instance().requestQuit();
  }
  return "ok";
}

std::string Driver::cmdApp(const ScriptLine& l, int) {
  needWords(l, 2, 2, "app activate|deactivate");
  const std::string& what = l.words[1].text;
  if (what == "activate") {
    Application::instance().activate();
  } else if (what == "deactivate") {
    stage_.cancelPress();  // as the window does on losing focus: the press ends first
    Application::instance().deactivate();
  } else {
    throw DriverError("usage: app activate|deactivate");
  }
  return "ok";
}

std::string Driver::cmdStatus(const ScriptLine& l, int) {
  // The parser stops splitting a status line after the code, so a payload with spaces never adds
  // to the word count.
  needWords(l, 2, 2, "status CODE [PAYLOAD...]");
  if (!statusHook_) throw DriverError("no services component");
  const std::string code = nameOf(l.words[1]);
  if (!statusHook_(code, l.payload)) throw DriverError("status " + code + ": nothing took it");
  return "ok";
}

std::string Driver::cmdPrint(const ScriptLine& l, int) {
  needWords(l, 2, 2, "print QUERY");
  return "ok " + dumped(query(l.words[1].text));
}

std::string Driver::cmdShot(const ScriptLine& l, int) {
  needWords(l, 2, 2, "shot FILE");
#if ER_DRIVER_HAS_RENDER
  const std::string path = nameOf(l.words[1]);
  if (!savePng(stage_, path, stage_.fullScreenWidth(), stage_.fullScreenHeight()))
    throw DriverError("could not save " + path);
  return "ok";
#else
  throw DriverError("drawing not available");
#endif
}

std::string Driver::cmdFault(const ScriptLine& l, int) {
  needWords(l, 3, 3, "fault flush on|off");
  const std::string& state = l.words[2].text;
  // Both words are checked before the setting changes, so a mistyped line has no effect.
  if (l.words[1].text != "flush" || (state != "on" && state != "off"))
    throw DriverError("usage: fault flush on|off");
  LocalRecord::setFlushFault(state == "on");
  return "ok";
}

}  // namespace rt
