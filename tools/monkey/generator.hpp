// The monkey's player: random actions aimed at the stage as it stands, mostly at things that take taps.
#pragma once
#include <string>
#include <string>
#include <vector>

#include "aim.hpp"
#include "events.hpp"

namespace rt {
class Stage;
}

namespace monkey {

class Generator {
 public:
  /// `seed` and `segment` (the starts so far) pick the actions; the same pair plays the same game.
  /// With `guide` (walkthrough lines) the actions follow it, with detours, and go on at random after it.
  Generator(uint64_t seed, int segment, std::vector<std::string> guide = {})
      : rng_(seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(segment)), guide_(std::move(guide)) {}
  /// The next action's events: the guide's next line, or a tap, a drag, a burst within one frame, a
  /// hold, ticks, the back key, a focus change, a status callback, a flush fault or a restart.
  std::vector<Event> next(rt::Stage& stage);

 private:
  /// 80% on an object that takes taps, the rest anywhere on the screen or off it.
  Pixel aim(rt::Stage& stage);
  Pixel anywhere(const rt::Stage& stage);
  void tap(rt::Stage& st, std::vector<Event>& out);
  void drag(rt::Stage& st, std::vector<Event>& out);
  void burst(rt::Stage& st, std::vector<Event>& out);
  void hold(rt::Stage& st, std::vector<Event>& out);
  void focus(rt::Stage& st, std::vector<Event>& out);
  void fault(std::vector<Event>& out);
  Event status();
  void random(rt::Stage& st, std::vector<Event>& out);

  Rng rng_;
  std::vector<std::string> guide_;
  size_t guided_ = 0;  // guide lines played
  int detour_ = 0;     // random actions left before the guide goes on
  bool faulty_ = false;
};

}  // namespace monkey
