// Synthesis of sound recipes to 16-bit mono. A recipe is a JSON object (defaults in brackets):
//   "tones":  [ { "f": Hz (0 rests), "ms": length, "wave": sine|square|triangle|saw [sine],
//                 "gain": [1], "to": Hz, a glide from f to here over the tone [f] }, ... ]  one after another
//   "noise":  { "ms": length, "gain": [1], "lowpass": cut-off Hz [none] }   white noise, the same every time
//   "music":  { "bpm": [120], "div": steps a beat [1], "notes": "C5 E5 - G5 .", "wave": [triangle],
//               "gain": [1], "bass": { "notes": "C3 - G2 -", "wave": [sine], "gain": [0.5] } }
//             A note is a letter A-G, an optional # or b and an octave 0-9; "-" holds the note one step
//             longer, "." rests. The loop is as long as the melody; the bass repeats under it.
//   "attack", "release": envelope ms of every tone and note, and of the noise as a whole [5, 20]
//   "gain": overall gain [1]. Tones, noise and music all start at 0 and are summed, then clipped.
// Or { "file": path under the assets folder, "ms": its length for the headless clock [0] }, read by
// the mixer. Any other member, a wrong type, a value out of range or a bad note silences the whole recipe.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <numbers>

#include "recipe.hpp"
#include "rt/sound.hpp"

namespace rt {
namespace {

using recipe::Wave;

double waveAt(Wave w, double phase) {  // phase in cycles, 0..1
  switch (w) {
    case Wave::Sine:
      return std::sin(2 * std::numbers::pi * phase);
    case Wave::Square:
      return phase < 0.5 ? 1 : -1;
    case Wave::Triangle:
      return 4 * std::abs(phase - 0.5) - 1;
    case Wave::Saw:
      return 2 * phase - 1;
  }
  return 0;
}

// Linear attack and release inside a sound of `ms`; both shrink together when they do not fit.
double envelope(double t, double ms, double attack, double release) {
  if (attack + release > ms && attack + release > 0) {
    double k = ms / (attack + release);
    attack *= k;
    release *= k;
  }
  double e = 1;
  if (attack > 0) e = std::min(e, t / attack);
  if (release > 0) e = std::min(e, (ms - t) / release);
  return std::clamp(e, 0.0, 1.0);
}

size_t sampleAt(double ms, int rate) { return static_cast<size_t>(std::llround(ms * rate / 1000.0)); }

void renderTone(const recipe::ToneEvent& e, const recipe::Recipe& r, int rate, std::vector<double>& out) {
  size_t from = sampleAt(e.startMs, rate), to = std::min(sampleAt(e.startMs + e.ms, rate), out.size());
  double phase = 0;
  for (size_t i = from; i < to; ++i) {
    double t = (i - from) * 1000.0 / rate;
    double f = e.f + (e.to - e.f) * (e.ms > 0 ? t / e.ms : 0);
    out[i] += e.gain * envelope(t, e.ms, r.attackMs, r.releaseMs) * waveAt(e.wave, phase);
    phase = std::fmod(phase + f / rate, 1.0);
  }
}

void renderNoise(const recipe::Noise& n, const recipe::Recipe& r, int rate, std::vector<double>& out) {
  size_t to = std::min(sampleAt(n.ms, rate), out.size());
  double alpha = n.lowpass > 0 ? 1 - std::exp(-2 * std::numbers::pi * n.lowpass / rate) : 1;
  unsigned state = 0x9e3779b9u;  // xorshift: the same noise on every load
  double smooth = 0;
  for (size_t i = 0; i < to; ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    smooth += alpha * ((state / 2147483647.5 - 1) - smooth);
    out[i] += n.gain * envelope(i * 1000.0 / rate, n.ms, r.attackMs, r.releaseMs) * smooth;
  }
}

std::optional<recipe::Recipe> parseOrReport(const Json& j) {
  std::string problem;
  auto r = recipe::parse(j, problem);
  if (!r) std::cerr << "sound: recipe " << recipe::brief(j) << ": " << problem << "; it plays as silence\n";
  return r;
}

}  // namespace

double recipeLengthMs(const Json& recipe) {
  std::string problem;
  auto r = recipe::parse(recipe, problem);
  return r ? r->lengthMs : 0;
}

std::vector<short> synthesise(const Json& j, int rate) {
  auto r = parseOrReport(j);
  if (!r || rate <= 0 || !r->file.empty()) return {};  // files are read by the mixer
  std::vector<double> mix(sampleAt(r->lengthMs, rate), 0.0);
  for (const auto& e : r->tones) renderTone(e, *r, rate, mix);
  if (r->noise) renderNoise(*r->noise, *r, rate, mix);
  std::vector<short> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i)
    out[i] = static_cast<short>(std::lround(std::clamp(mix[i] * r->gain, -1.0, 1.0) * 32767));
  return out;
}

}  // namespace rt
