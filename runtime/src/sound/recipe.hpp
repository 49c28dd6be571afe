// Parsed sound recipes: the tone events, the noise and the envelope a recipe stands for.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "rt/art.hpp"

namespace rt::recipe {

enum class Wave { Sine, Square, Triangle, Saw };

/// Attack and release (a smooth rise and fall) and an exponential decay in between.
struct Envelope {
  double attackMs = 5, releaseMs = 20;
  double decayMs = 0;  // the time the level takes to fall to 1/e; 0 holds it
};

struct Partial {
  double ratio = 1, gain = 1;  // frequency and level against the tone's own
};

/// One pitched sound over [startMs, startMs + ms): a tone of the list or a note of the music.
struct ToneEvent {
  double startMs = 0, ms = 0;
  double f = 0, to = 0;  // frequency at the start and at the end (a glide when they differ)
  double gain = 1;
  Wave wave = Wave::Sine;
  Envelope env;
  std::vector<Partial> partials{Partial{}};
};

struct Noise {
  double startMs = 0, ms = 0, gain = 1;
  double lowpass = 0, highpass = 0;  // cut-offs in Hz, 0 for none
  Envelope env;
};

struct Recipe {
  std::vector<ToneEvent> tones;
  std::vector<Noise> noises;
  Envelope env;  // the default of every tone, note and noise
  double gain = 1;
  double lengthMs = 0;
  std::string file;  // non-empty: a sound file read by the mixer, lengthMs from its "ms"
  Json fallback;     // a file's stand-in recipe, synthesised when the file cannot be played
};

/// Parses a recipe; on failure returns nothing and sets `problem` to the first fault found.
std::optional<Recipe> parse(const Json& j, std::string& problem);

/// The first fault of a recipe, empty when it is well formed.
std::string problem(const Json& j);

/// A short one-line rendering of a recipe for messages.
std::string brief(const Json& j);

}  // namespace rt::recipe
