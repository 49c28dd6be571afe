// Where a monkey run starts (screen, record, services, a walkthrough prefix) and the replay file that
// holds a start and its events.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "events.hpp"

namespace monkey {

struct StartPlan {
  uint64_t seed = 0;
  int screenW = 1080, screenH = 1920;
  nlohmann::json record;                 // keys seeded into the save record, or null for a fresh one
  nlohmann::json services = nlohmann::json::object();  // the stand-in's scenario
  bool overlays = true;                  // the stand-in shows its video and exit dialog, as in the window
  std::string walkthrough;               // a script under tests/walkthroughs/, or "" to start at the title
  int walkthroughLines = 0;              // how many of its lines are played before the monkey starts
  std::string guide;                     // a walkthrough the monkey follows, with detours, or ""
};

/// The start of a run, chosen by its seed over every room: fresh or seeded records, a prefix of one of
/// the room's walkthroughs in `walkthroughDir`, or a walkthrough to follow with detours.
StartPlan planFor(uint64_t seed, const std::string& walkthroughDir);

/// The lines of a walkthrough that act on the game (taps, drags, ticks, waits), in order.
std::vector<std::string> guideLines(const std::string& path);

struct Replay {
  StartPlan plan;
  std::vector<Event> events;
};

/// The replay file's header lines, up to and including the "events" line.
std::string replayHeader(const StartPlan& plan);
bool writeReplay(const std::string& path, const Replay& r);
/// Reads a replay file; false with `error` naming the line when it is not one.
bool readReplay(const std::string& path, Replay& out, std::string& error);

}  // namespace monkey
