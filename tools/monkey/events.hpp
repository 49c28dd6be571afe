// The monkey's events: one stage entry point each, with a text form that a replay file holds line by line.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace monkey {

/// A small seeded generator (splitmix64): the same seed gives the same numbers on every machine.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t next();
  /// 0 .. n-1 (0 when n <= 0).
  int below(int n);
  /// lo .. hi inclusive.
  int between(int lo, int hi) { return lo + below(hi - lo + 1); }
  /// True with probability percent / 100.
  bool chance(int percent) { return below(100) < percent; }

 private:
  uint64_t state_;
};

struct Event {
  // Restart: the game ends and starts again on the same data folder (a quit, or the player's kill).
  // Script: a line of a walkthrough, played through the test driver.
  enum class Kind { Down, Move, Up, Tick, Back, Deactivate, Activate, Status, FaultOn, FaultOff, Restart, Script };
  Kind kind = Kind::Tick;
  int x = 0, y = 0;     // screen pixels, for the pointer kinds
  int frames = 1;       // for Tick
  std::string code;     // for Status
  std::string payload;  // for Status and Script: the rest of the line, never a line break

  static Event of(Kind k);
  static Event pointer(Kind k, int px, int py);
  static Event tick(int n);
  static Event status(std::string c, std::string p);
  static Event script(std::string line);
  bool isPointer() const { return kind == Kind::Down || kind == Kind::Move || kind == Kind::Up; }
};

/// The event as one replay line ("down 540 960", "tick 3", "status OnPlayVideoSuc {...}").
std::string toLine(const Event& e);
/// Reads a replay line; nullopt with `error` set when it is not one.
std::optional<Event> fromLine(const std::string& line, std::string& error);

}  // namespace monkey
