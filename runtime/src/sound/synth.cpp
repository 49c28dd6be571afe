// Synthesis of sound recipes to 16-bit mono. A recipe is a JSON object (defaults in brackets):
//   "tones":  [ { "f": Hz (0 rests), "ms": length, "wave": sine|square|triangle|saw [sine],
//                 "gain": [1], "to": Hz, a glide from f to here over the tone [f],
//                 "at": start ms [where the previous tone ended],
//                 "partials": [ [ratio, gain], ... ] the overtones that make it [[1, 1]],
//                 "attack", "release", "decay": its own envelope [the recipe's] }, ... ]
//   "noise":  { "ms": length, "gain": [1], "lowpass", "highpass": cut-off Hz [none], "at": [0],
//               "attack", "release", "decay" }, or a list of them; white noise, the same every time
//   "music":  { "bpm": [120], "div": steps a beat [1], "notes": "C5 E5 - G5 .", "wave": [triangle],
//               "gain": [1], "bass": { "notes": "C3 - G2 -", "wave": [sine], "gain": [0.5] } }
//             A note is a letter A-G, an optional # or b and an octave 0-9; "-" holds the note one step
//             longer, "." rests. The loop is as long as the melody; the bass repeats under it.
//   "attack", "release": ms of the smooth rise and fall of every tone, note and noise [5, 20];
//   "decay": ms for the level to fall to 1/e after the attack, overtones faster [0: held]
//   "gain": overall gain [1]. Tones, noise and music are summed, then clipped.
// Or { "file": path under the assets folder, "ms": its length for the headless clock [0],
//      "fallback": a recipe played when the file cannot be }, read by the mixer.
// Any other member, a wrong type, a value out of range or a bad note silences the whole recipe.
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

// Smoothstep attack and release inside a sound of `ms` (both shrink together when they do not fit),
// so every sound starts and ends at silence without a corner.
std::vector<double> envelope(const recipe::Envelope& env, double ms, size_t samples, int rate) {
  double attack = env.attackMs, release = env.releaseMs;
  if (double k = ms / (attack + release); attack + release > ms && attack + release > 0) {
    attack *= k;
    release *= k;
  }
  auto rise = [](double x) { return x >= 1 ? 1 : x <= 0 ? 0 : x * x * (3 - 2 * x); };
  std::vector<double> out(samples);
  for (size_t i = 0; i < samples; ++i) {
    double t = i * 1000.0 / rate;
    out[i] = std::min(attack > 0 ? rise(t / attack) : 1.0, release > 0 ? rise((ms - t) / release) : 1.0);
  }
  return out;
}

size_t sampleAt(double ms, int rate) { return static_cast<size_t>(std::llround(ms * rate / 1000.0)); }

// The level of a sound: held through the attack, then falling to 1/e every decay ms (faster by `speed`).
// Once it is inaudible (about -90 dBFS) the rest is not computed.
class Decay {
 public:
  Decay(double gain, const recipe::Envelope& env, double speed, int rate)
      : level_(gain),
        step_(env.decayMs > 0 ? std::exp(-1000.0 * speed / (env.decayMs * rate)) : 1),
        attackEnd_(sampleAt(env.attackMs, rate)) {}
  bool audible(size_t i) const { return i < attackEnd_ || level_ > 3e-5; }
  double next(size_t i) {
    double now = level_;
    if (i >= attackEnd_) level_ *= step_;
    return now;
  }

 private:
  double level_, step_;
  size_t attackEnd_;
};

// A steady sine overtone by rotating a phasor: a multiply a sample where std::sin would cost tenfold.
void renderSteadySine(double hz, Decay d, const std::vector<double>& env, int rate, double* out) {
  double c = std::cos(2 * std::numbers::pi * hz / rate), s = std::sin(2 * std::numbers::pi * hz / rate);
  double re = 1, im = 0;  // cos and sin of the phase: the wave starts at 0 like std::sin
  for (size_t i = 0; i < env.size() && d.audible(i); ++i) {
    out[i] += d.next(i) * env[i] * im;
    double r = re * c - im * s;
    im = re * s + im * c;
    re = r;
  }
}

void renderOvertone(const recipe::ToneEvent& e, const recipe::Partial& p, const std::vector<double>& env, int rate,
                    double* out) {
  Decay d(e.gain * p.gain, e.env, std::sqrt(p.ratio), rate);
  if (e.wave == Wave::Sine && e.f == e.to) return renderSteadySine(e.f * p.ratio, d, env, rate, out);
  double phase = 0;
  for (size_t i = 0; i < env.size() && d.audible(i); ++i) {
    out[i] += d.next(i) * env[i] * waveAt(e.wave, phase);
    double t = i * 1000.0 / rate;
    phase += p.ratio * (e.f + (e.to - e.f) * (e.ms > 0 ? t / e.ms : 0)) / rate;
    phase -= std::floor(phase);
  }
}

// Overtones above half the rate cannot be made and would fold back as noise, so they are left out.
void renderTone(const recipe::ToneEvent& e, int rate, std::vector<double>& out) {
  size_t from = sampleAt(e.startMs, rate), to = std::min(sampleAt(e.startMs + e.ms, rate), out.size());
  if (to <= from) return;
  std::vector<double> env = envelope(e.env, e.ms, to - from, rate);
  for (const recipe::Partial& p : e.partials)
    if (std::max(e.f, e.to) * p.ratio < rate / 2.0) renderOvertone(e, p, env, rate, out.data() + from);
}

// White noise through a two-pole low-pass (two one-pole stages) and a one-pole high-pass (the signal less
// its own low-pass).
void renderNoise(const recipe::Noise& n, int rate, std::vector<double>& out) {
  size_t from = sampleAt(n.startMs, rate), to = std::min(sampleAt(n.startMs + n.ms, rate), out.size());
  if (to <= from) return;
  auto alpha = [rate](double hz) { return hz > 0 ? 1 - std::exp(-2 * std::numbers::pi * hz / rate) : 1; };
  double low = alpha(n.lowpass), high = n.highpass > 0 ? alpha(n.highpass) : 0;
  std::vector<double> env = envelope(n.env, n.ms, to - from, rate);
  Decay d(n.gain, n.env, 1, rate);
  unsigned state = 0x9e3779b9u;  // xorshift: the same noise on every load
  double first = 0, smooth = 0, floor = 0;
  for (size_t i = 0; i < env.size() && d.audible(i); ++i) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    first += low * ((state / 2147483647.5 - 1) - first);
    smooth += low * (first - smooth);
    floor += high * (smooth - floor);
    out[from + i] += d.next(i) * env[i] * (smooth - floor);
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
  for (const auto& e : r->tones) renderTone(e, rate, mix);
  for (const auto& n : r->noises) renderNoise(n, rate, mix);
  std::vector<short> out(mix.size());
  for (size_t i = 0; i < mix.size(); ++i)
    out[i] = static_cast<short>(std::lround(std::clamp(mix[i] * r->gain, -1.0, 1.0) * 32767));
  return out;
}

}  // namespace rt
