// The test driver: plays a script of taps, ticks and checks against a Stage through the real hit testing,
// one result line per command on standard output.
#pragma once
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "rt/art.hpp"
#include "rt/geom.hpp"

namespace rt {

class Stage;
class DisplayObject;

/// A command that could not run; its message becomes the `error N: MESSAGE` line.
class DriverError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One word of a script line: its text as written, and its value (a JSON literal, else the text).
struct ScriptWord {
  std::string text;
  Json value;
  size_t end = 0;  // offset just past the word in the comment-stripped line
};

/// A script line split into words; `#` outside a string starts a comment.
struct ScriptLine {
  std::string text;  // the line without its comment, trimmed
  std::vector<ScriptWord> words;
  /// For `status CODE PAYLOAD`: the rest of the line after the code, byte for byte, but for the one space
  /// that separates it from the code. It is no word and holds no comment, so any text can be sent.
  std::string payload;
};

/// Splits a line into words. A word that opens with `"`, `[` or `{` runs to its matching close, so JSON
/// values may hold spaces. Throws DriverError on an unterminated string or bracket. A `status` line has
/// two words, its command and code, and its payload.
ScriptLine parseScriptLine(const std::string& line);

/// Applies a comparison (`==`, `!=`, `<`, `<=`, `>`, `>=`, `has`). Throws DriverError on an unknown op.
/// Ordering holds between two numbers or two strings only; `has` tests array element, substring or key.
bool compareValues(const Json& actual, const std::string& op, const Json& expected);

/// The objects a target names: an instance name, or a slash path where each name is the nearest named
/// ancestor of the next (unnamed containers between are skipped).
std::vector<DisplayObject*> findTargets(DisplayObject* root, const std::string& target);

/// Resolves a target among the objects a tap at their centre would reach. Throws DriverError naming
/// the candidates when none or several qualify.
DisplayObject* resolveTappable(Stage& stage, const std::string& target);

/// Resolves a target among every object on the display, shown or hidden. Throws like resolveTappable.
DisplayObject* resolveAny(Stage& stage, const std::string& target);

/// The centre of an object's bounds in stage coordinates.
Point stageCentre(const DisplayObject& o);

class Driver {
 public:
  /// Answers the rest of a query after its prefix (and the dot); nullopt when it does not know it.
  /// May throw DriverError for a more precise message.
  using Query = std::function<std::optional<Json>(const std::string& rest)>;
  /// Delivers a services status callback; false when nothing could take it.
  using StatusHook = std::function<bool(const std::string& code, const std::string& payload)>;

  /// Built-in queries are registered; the game's prefixes answer null until the game replaces them.
  Driver(Stage& stage, std::ostream& out, std::ostream& err);

  /// Registers (or replaces) the query for `prefix` (which may hold dots). The longest matching
  /// prefix answers a query.
  void addQuery(const std::string& prefix, Query fn);
  /// The target of the `status` command (installed by the services area).
  void setStatusHook(StatusHook hook) { statusHook_ = std::move(hook); }

  /// Runs a script file, or standard input for "-" (flushing after every command). Returns the exit code.
  int runFile(const std::string& path);
  /// Runs a script from a stream; flushes after every command when `flushEach`. Returns the exit code.
  int run(std::istream& in, bool flushEach);
  /// Runs one line as line number `number`; returns its result line ("" for a blank line). A command
  /// during which the stage reported an error (a broken art contract) gives an `error` line, and once
  /// the game has quit (the back key's default, the exit dialog) every later command is an error.
  std::string runLine(const std::string& line, int number);

  /// Answers a query; throws DriverError when no query knows it.
  Json query(const std::string& q);

  int passed() const { return passed_; }
  int failed() const { return failed_; }
  int errors() const { return errors_; }
  /// Non-zero when any check failed or a command could not run.
  int exitCode() const { return (failed_ > 0 || errors_ > 0) ? 1 : 0; }

 private:
  using Command = std::string (Driver::*)(const ScriptLine&, int);
  std::string execute(const ScriptLine& line, int number);
  std::string cmdTap(const ScriptLine& l, int n);
  std::string cmdPress(const ScriptLine& l, int n);
  std::string cmdMove(const ScriptLine& l, int n);
  std::string cmdRelease(const ScriptLine& l, int n);
  std::string cmdTick(const ScriptLine& l, int n);
  std::string cmdWait(const ScriptLine& l, int n);
  std::string cmdUntil(const ScriptLine& l, int n);
  std::string cmdKey(const ScriptLine& l, int n);
  std::string cmdApp(const ScriptLine& l, int n);
  std::string cmdStatus(const ScriptLine& l, int n);
  std::string cmdExpect(const ScriptLine& l, int n);
  std::string cmdPrint(const ScriptLine& l, int n);
  std::string cmdShot(const ScriptLine& l, int n);
  std::string cmdFault(const ScriptLine& l, int n);
  std::string check(const ScriptLine& l, int maxFrames, int n);
  std::string errorLine(int n, const std::string& msg);
  void frame();
  void pointAt(void (Stage::*fn)(Point), Point stagePoint);
  void installBuiltins();
  Json objQuery(const std::string& rest);

  Stage& stage_;
  std::ostream& out_;
  std::ostream& err_;
  std::map<std::string, Query> queries_;
  std::map<std::string, Command> commands_;
  StatusHook statusHook_;
  Point pointer_;  // the finger, in stage coordinates
  int passed_ = 0, failed_ = 0, errors_ = 0;
};

}  // namespace rt
