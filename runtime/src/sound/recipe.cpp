// Parsing and checking sound recipes (the schema is at the top of synth.cpp): strict, so a typo is reported.
#include "recipe.hpp"

#include <cctype>
#include <cmath>
#include <initializer_list>

namespace rt::recipe {
namespace {

// Turns a JSON recipe into a Recipe, or into one message saying what is wrong with it. parse()
// picks the file form or the synth form, and the synth form adds tones, noises and music to the
// same Recipe, with lengthMs growing to the latest end among them. The helpers share one Parser: a
// bad value is noted there and mostly replaced by a default, so parsing can go on, and parse()
// discards the result at the end if a problem was noted.
constexpr double MAX_LENGTH_MS = 5 * 60 * 1000;  // guards memory against a runaway recipe
constexpr double MAX_HZ = 20000;
const std::string TOP = "the recipe";

class Parser {
 public:
  std::string problem;

  void fail(const std::string& msg) {
    // The first message wins, since later ones may only follow from it: notes "H4" is reported as
    // not a note name, and the "is empty" that the resulting empty list causes is dropped.
    if (problem.empty()) problem = msg;
  }
  // Members of the recipe itself are named alone, as in "gain"; nested ones carry their place, as
  // in "tones[2].f".
  static std::string at(const std::string& where, const char* key) {
    return where == TOP ? std::string(key) : where + "." + key;
  }
  bool object(const Json& j, const std::string& where) {
    if (!j.is_object()) fail(where + " must be an object");
    return j.is_object();
  }
  void onlyKeys(const Json& o, std::initializer_list<const char*> keys, const std::string& where) {
    for (const auto& [k, v] : o.items()) {
      bool known = false;
      for (const char* key : keys) known = known || k == key;
      if (!known) fail(where + " has unknown member \"" + k + "\"");
    }
  }
  // Both bounds are inclusive. An absent member returns `def` without a range check, so the caller
  // must pass a default that is valid. The message cuts the bounds to whole numbers.
  double number(const Json& o, const char* key, double def, double lo, double hi, const std::string& where) {
    auto it = o.find(key);
    if (it == o.end()) return def;
    if (!it->is_number() || !std::isfinite(it->get<double>()) || *it < lo || *it > hi) {
      fail(at(where, key) + " must be a number from " + std::to_string(int(lo)) + " to " +
           std::to_string(int(hi)));
      return def;
    }
    return it->get<double>();
  }
  double required(const Json& o, const char* key, double lo, double hi, const std::string& where) {
    // After noting the missing member, number() returns 0, so the caller still gets a value to go
    // on with.
    if (!o.contains(key)) fail(where + " needs \"" + key + "\"");
    return number(o, key, 0, lo, hi, where);
  }
  Wave wave(const Json& o, Wave def, const std::string& where) {
    auto it = o.find("wave");
    if (it == o.end()) return def;
    static const std::pair<const char*, Wave> names[] = {
        {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw}};
    for (const auto& [name, w] : names)
      if (it->is_string() && *it == name) return w;
    fail(at(where, "wave") + " must be sine, square, triangle or saw");
    return def;
  }
};

Envelope parseEnvelope(Parser& p, const Json& o, const Envelope& def, const std::string& where) {
  return {p.number(o, "attack", def.attackMs, 0, MAX_LENGTH_MS, where),
          p.number(o, "release", def.releaseMs, 0, MAX_LENGTH_MS, where),
          p.number(o, "decay", def.decayMs, 0, MAX_LENGTH_MS, where)};
}

// [[ratio, gain], ...]: the tone's own frequency is ratio 1.
std::vector<Partial> parsePartials(Parser& p, const Json& o, const std::string& where) {
  auto it = o.find("partials");
  if (it == o.end()) return {Partial{}};
  std::vector<Partial> out;
  bool ok = it->is_array() && !it->empty();
  // The first bad pair ends the loop, and the pairs read before it are discarded too.
  for (size_t i = 0; ok && i < it->size(); ++i) {
    const Json& pair = (*it)[i];
    ok = pair.is_array() && pair.size() == 2 && pair[0].is_number() && pair[1].is_number() && pair[0] > 0 &&
         pair[0] <= 64 && pair[1] >= 0 && pair[1] <= 4;
    if (ok) out.push_back({pair[0].get<double>(), pair[1].get<double>()});
  }
  if (!ok) p.fail(Parser::at(where, "partials") + " must be a list of [ratio 0-64, gain 0-4]");
  return ok ? out : std::vector<Partial>{Partial{}};
}

// Each tone starts where the previous one ended, or at its own "at".
void parseTones(Parser& p, const Json& list, Recipe& r) {
  if (!list.is_array()) return p.fail("tones must be a list");
  double t = 0;
  for (size_t i = 0; i < list.size(); ++i) {
    std::string where = "tones[" + std::to_string(i) + "]";
    if (!p.object(list[i], where)) return;
    p.onlyKeys(list[i], {"f", "ms", "wave", "gain", "to", "at", "partials", "attack", "release", "decay"}, where);
    ToneEvent e;
    // Two tones of 200 and 300 ms start at 0 and 200. With "at" 1000 on the second, it starts at
    // 1000 and a third follows at 1300.
    e.startMs = p.number(list[i], "at", t, 0, MAX_LENGTH_MS, where);
    e.f = p.required(list[i], "f", 0, MAX_HZ, where);
    // Without "to" the tone ends on the frequency it starts with.
    e.to = p.number(list[i], "to", e.f, 0, MAX_HZ, where);
    e.ms = p.required(list[i], "ms", 0, MAX_LENGTH_MS, where);
    e.gain = p.number(list[i], "gain", 1, 0, 4, where);
    e.wave = p.wave(list[i], Wave::Sine, where);
    e.env = parseEnvelope(p, list[i], r.env, where);
    e.partials = parsePartials(p, list[i], where);
    t = e.startMs + e.ms;
    // A maximum, because "at" can place a later tone before the end of an earlier one. Rests count
    // as well, so a closing rest lengthens the recipe.
    r.lengthMs = std::max(r.lengthMs, t);
    if (e.f > 0 || e.to > 0) r.tones.push_back(e);  // f 0 is a rest: time passes, nothing sounds
  }
}

void parseNoise(Parser& p, const Json& o, const std::string& where, Recipe& r) {
  if (!p.object(o, where)) return;
  p.onlyKeys(o, {"ms", "gain", "lowpass", "highpass", "at", "attack", "release", "decay"}, where);
  Noise n;
  n.startMs = p.number(o, "at", 0, 0, MAX_LENGTH_MS, where);
  n.ms = p.required(o, "ms", 0, MAX_LENGTH_MS, where);
  n.gain = p.number(o, "gain", 1, 0, 4, where);
  n.lowpass = p.number(o, "lowpass", 0, 0, MAX_HZ, where);
  n.highpass = p.number(o, "highpass", 0, 0, MAX_HZ, where);
  n.env = parseEnvelope(p, o, r.env, where);
  r.noises.push_back(n);
  r.lengthMs = std::max(r.lengthMs, n.startMs + n.ms);
}

// One noise, or a list of them that each start at their own "at".
void parseNoises(Parser& p, const Json& o, Recipe& r) {
  if (!o.is_array()) return parseNoise(p, o, "noise", r);
  for (size_t i = 0; i < o.size(); ++i) parseNoise(p, o[i], "noise[" + std::to_string(i) + "]", r);
}

// A note name such as "C5", "F#4" or "Bb3" to Hz; 0 when it is not one.
double noteHz(const std::string& tok) {
  static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (tok.size() < 2 || tok[0] < 'A' || tok[0] > 'G') return 0;
  int semi = semis[tok[0] - 'A'];
  size_t i = 1;
  // Moves past the sharp or flat sign, so that `i` stands at the octave digit in both spellings.
  if (tok[i] == '#' || tok[i] == 'b') semi += tok[i++] == '#' ? 1 : -1;
  // Exactly one digit must be left, so "C", "C#" and "C10" all give 0.
  if (i + 1 != tok.size() || !std::isdigit(static_cast<unsigned char>(tok[i]))) return 0;
  // "A4" gives 12 * 5 + 9 = 69, which is 440 Hz. "Bb3" gives 12 * 4 + 10 = 58, about 233.1 Hz.
  int midi = 12 * (tok[i] - '0' + 1) + semi;
  return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

struct Step {
  double hz = 0;  // 0: a rest
  int steps = 1;
};

// "C5 E5 - G5 ." to notes with their lengths in steps: "-" holds the previous one, "." rests.
std::vector<Step> parseNotes(Parser& p, const Json& text, const std::string& where) {
  std::vector<Step> out;
  if (!text.is_string()) return p.fail(where + ".notes must be a text of note names"), out;
  std::string s = text.get<std::string>(), tok;
  // Runs one past the last character, so that the final token is handled without a space after it.
  for (size_t i = 0; i <= s.size(); ++i) {
    if (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i]))) {
      tok += s[i];
      continue;
    }
    if (tok.empty()) continue;
    // A "-" extends a rest as well as a note; with nothing before it, it becomes a rest itself.
    // "C5 E5 - G5 ." gives lengths 1, 2, 1, 1, five steps in all.
    if (tok == "-" && !out.empty())
      ++out.back().steps;
    else if (tok == "-" || tok == ".")
      out.push_back({0, 1});
    else if (double hz = noteHz(tok); hz > 0)
      out.push_back({hz, 1});
    else
      p.fail(where + ".notes has \"" + tok + "\", not a note name, \"-\" or \".\"");
    tok.clear();
  }
  if (out.empty()) p.fail(where + ".notes is empty");
  return out;
}

int stepCount(const std::vector<Step>& v) {
  int n = 0;
  for (const Step& s : v) n += s.steps;
  return n;
}

// Lays a voice's notes from time 0 over `totalSteps`, repeating the voice when it is shorter.
void layVoice(const std::vector<Step>& voice, int totalSteps, double stepMs, double gain, Wave w, Recipe& r) {
  int at = 0;
  // Each parsed step is at least 1 long, so the loop ends; an empty voice must not enter it, as
  // there is no note to read.
  for (size_t i = 0; at < totalSteps && !voice.empty(); i = (i + 1) % voice.size()) {
    // The last note is cut to fit: a voice of lengths 2 and 1 over 7 steps is laid as 2, 1, 2, 1,
    // 1.
    int steps = std::min(voice[i].steps, totalSteps - at);
    if (voice[i].hz > 0) r.tones.push_back({at * stepMs, steps * stepMs, voice[i].hz, voice[i].hz, gain, w, r.env});
    at += steps;
  }
}

void parseMusic(Parser& p, const Json& o, Recipe& r) {
  if (!p.object(o, "music")) return;
  p.onlyKeys(o, {"bpm", "notes", "div", "wave", "gain", "bass"}, "music");
  double bpm = p.number(o, "bpm", 120, 1, 1000, "music");
  // "div" is the number of steps in a beat: at 120 bpm a beat is 500 ms, so div 4 makes steps of
  // 125 ms. Both lower limits are 1, so neither division is by zero.
  double stepMs = 60000.0 / bpm / p.number(o, "div", 1, 1, 16, "music");
  // Missing notes are passed on as a null value, which parseNotes reports as not being a text.
  std::vector<Step> melody = parseNotes(p, o.contains("notes") ? o["notes"] : Json(), "music");
  int total = stepCount(melody);
  // Checked before any note is laid out, so an overlong melody adds no tones.
  if (total * stepMs > MAX_LENGTH_MS) return p.fail("music is longer than five minutes");
  layVoice(melody, total, stepMs, p.number(o, "gain", 1, 0, 4, "music"), p.wave(o, Wave::Triangle, "music"),
           r);
  if (auto bass = o.find("bass"); bass != o.end() && p.object(*bass, "music.bass")) {
    p.onlyKeys(*bass, {"notes", "wave", "gain"}, "music.bass");
    std::vector<Step> low = parseNotes(p, bass->contains("notes") ? (*bass)["notes"] : Json(), "music.bass");
    // The melody's `total` rules here: a shorter bass repeats and a longer one is cut, so the bass
    // never changes the length of the music.
    layVoice(low, total, stepMs, p.number(*bass, "gain", 0.5, 0, 4, "music.bass"),
             p.wave(*bass, Wave::Sine, "music.bass"), r);
  }
  r.lengthMs = std::max(r.lengthMs, total * stepMs);
}

// Call only when "file" is present, as parse() does: `o` is const, and reading an absent key of a
// const object is undefined.
void parseFile(Parser& p, const Json& o, Recipe& r) {
  p.onlyKeys(o, {"file", "ms", "fallback"}, TOP);
  if (!o["file"].is_string() || o["file"].get<std::string>().empty()) return p.fail("file must be a path");
  r.file = o["file"].get<std::string>();
  // Without "ms" the length stays 0 here; HeadlessSound::lengthOf then takes it from the file's
  // header.
  r.lengthMs = p.number(o, "ms", 0, 0, MAX_LENGTH_MS, TOP);
  auto fallback = o.find("fallback");
  if (fallback == o.end()) return;
  // Refusing a file here keeps fallbacks from nesting, so problem() below goes just one level
  // down.
  if (fallback->is_object() && fallback->contains("file")) return p.fail("fallback cannot be a file");
  // The fallback is checked now but stored as JSON, so a mistake in it shows up even if the file
  // can be played.
  if (std::string why = problem(*fallback); !why.empty()) return p.fail("fallback: " + why);
  r.fallback = *fallback;
}

void parseSynth(Parser& p, const Json& o, Recipe& r) {
  p.onlyKeys(o, {"tones", "noise", "music", "attack", "release", "decay", "gain"}, TOP);
  if (!o.contains("tones") && !o.contains("noise") && !o.contains("music"))
    p.fail("the recipe needs tones, noise, music or file");
  // Must come before the tones, noises and music, which take r.env as their default envelope.
  r.env = parseEnvelope(p, o, r.env, TOP);
  r.gain = p.number(o, "gain", 1, 0, 4, TOP);
  if (o.contains("tones")) parseTones(p, o["tones"], r);
  if (o.contains("noise")) parseNoises(p, o["noise"], r);
  if (o.contains("music")) parseMusic(p, o["music"], r);
}

}  // namespace

std::optional<Recipe> parse(const Json& j, std::string& problem) {
  Parser p;
  Recipe r;
  if (p.object(j, TOP)) {
    if (j.contains("file"))
      parseFile(p, j, r);
    else
      parseSynth(p, j, r);
  }
  // Needed besides the limits on single members: "at" 200000 and "ms" 200000 each pass, yet the
  // tone ends at 400000.
  if (r.lengthMs > MAX_LENGTH_MS) p.fail("the recipe is longer than five minutes");
  // Overwrites the caller's text on success too, leaving it empty.
  problem = p.problem;
  if (!problem.empty()) return std::nullopt;
  return r;
}

// Empty when the recipe is valid. It runs the full parse and drops the result, so it cannot
// disagree with parse().
std::string problem(const Json& j) {
  std::string out;
  parse(j, out);
  return out;
}

std::string brief(const Json& j) {
  // Invalid UTF-8 is replaced, since the default handler would throw.
  std::string s = j.dump(-1, ' ', false, Json::error_handler_t::replace);
  // 77 bytes and the three dots keep the result within 80.
  return s.size() > 80 ? s.substr(0, 77) + "..." : s;
}

}  // namespace rt::recipe
