// The events' text form and the seeded generator.
#include "events.hpp"

#include <map>
#include <sstream>

namespace monkey {
namespace {

// Serves both directions, so each kind needs exactly one word here. A kind left out would be
// written as "?", which fromLine() refuses.
const std::map<std::string, Event::Kind>& names() {
  static const std::map<std::string, Event::Kind> n = {
      {"down", Event::Kind::Down},     {"move", Event::Kind::Move},
      {"up", Event::Kind::Up},         {"tick", Event::Kind::Tick},
      {"back", Event::Kind::Back},     {"deactivate", Event::Kind::Deactivate},
      {"activate", Event::Kind::Activate}, {"status", Event::Kind::Status},
      {"fault-on", Event::Kind::FaultOn},  {"fault-off", Event::Kind::FaultOff},
      {"restart", Event::Kind::Restart}, {"line", Event::Kind::Script}};
  return n;
}

std::string nameOf(Event::Kind k) {
  for (const auto& [name, kind] : names())
    if (kind == k) return name;
  return "?";
}

}  // namespace

// The state moves on by a fixed step and the mixing touches only the copy z. Unsigned overflow
// wraps by definition, so the sequence is the same everywhere.
uint64_t Rng::next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// With n <= 0 no number is drawn, so the sequence does not move on. Adding or dropping a draw
// anywhere changes everything a seed produces after it.
int Rng::below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }

Event Event::of(Kind k) {
  Event e;
  e.kind = k;
  return e;
}

Event Event::pointer(Kind k, int px, int py) {
  Event e = of(k);
  e.x = px, e.y = py;
  return e;
}

// The kind is not set because Tick is an Event's default.
Event Event::tick(int n) {
  Event e;
  e.frames = n;
  return e;
}

Event Event::status(std::string c, std::string p) {
  Event e;
  e.kind = Kind::Status, e.code = std::move(c), e.payload = std::move(p);
  return e;
}

Event Event::script(std::string line) {
  Event e = of(Kind::Script);
  e.payload = std::move(line);
  return e;
}

std::string toLine(const Event& e) {
  std::string s = nameOf(e.kind);
  if (e.isPointer()) return s + " " + std::to_string(e.x) + " " + std::to_string(e.y);
  if (e.kind == Event::Kind::Tick) return s + " " + std::to_string(e.frames);
  // An empty payload leaves no trailing space: "status OnLogout" is read back with the payload
  // empty.
  if (e.kind == Event::Kind::Status) return s + " " + e.code + (e.payload.empty() ? "" : " " + e.payload);
  if (e.kind == Event::Kind::Script) return s + " " + e.payload;
  return s;
}

// A blank line leaves the word empty and is refused as an unknown event.
std::optional<Event> fromLine(const std::string& line, std::string& error) {
  std::istringstream in(line);
  std::string word;
  in >> word;
  auto it = names().find(word);
  if (it == names().end()) return (error = "unknown event \"" + word + "\""), std::nullopt;
  Event e;
  e.kind = it->second;
  if (e.isPointer() && !(in >> e.x >> e.y)) return (error = word + " wants X Y"), std::nullopt;
  // "tick 0" is accepted; a negative or missing count is not.
  if (e.kind == Event::Kind::Tick && (!(in >> e.frames) || e.frames < 0))
    return (error = "tick wants a frame count"), std::nullopt;
  if (e.kind == Event::Kind::Status) {
    if (!(in >> e.code)) return (error = "status wants a code"), std::nullopt;
    // Skips the blanks after the code, then takes the rest of the line whole, so a payload may
    // contain spaces.
    std::getline(in >> std::ws, e.payload);
  }
  if (e.kind == Event::Kind::Script) std::getline(in >> std::ws, e.payload);
  return e;
}

}  // namespace monkey
