// A piece of music kept as data (parts, sections of bars, a form) and its writing as a Standard MIDI File.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace score {

constexpr int TICKS_PER_BEAT = 480;

struct Note {
  long start = 0, length = 0;  // in ticks
  int channel = 0, key = 60, velocity = 64;
};

/// A General MIDI instrument on its own channel, with the mixing it starts with.
struct Part {
  std::string name;
  int channel = 0, program = 0, volume = 100, pan = 64, reverb = 40, chorus = 0, velocity = 80;
};

struct Score {
  int bpm = 72, beats = 4, steps = 2;  // beats a bar, steps a beat
  std::vector<Part> parts;
  std::vector<Note> notes;
  long lengthTicks = 0;  // the loop's length: the file ends exactly here
  double lengthMs() const { return lengthTicks * 60000.0 / (double(TICKS_PER_BEAT) * bpm); }
};

/// Reads a score; on a fault gives nothing and sets `problem` to where and what, in one line.
std::optional<Score> read(const nlohmann::json& j, std::string& problem);

/// The score as a format-0 Standard MIDI File whose end of track falls on the loop's length.
std::vector<uint8_t> toMidi(const Score& s);

}  // namespace score
