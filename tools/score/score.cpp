// Reading a score and writing it as MIDI. A score is a JSON object (defaults in brackets):
//   "bpm": [72], "beats": beats a bar [4], "steps": steps a beat [2]
//   "parts": { NAME: { "channel": 0-15, "program": General MIDI 0-127 [0], "volume" [100], "pan" [64],
//                      "reverb" [40], "chorus" [0], "velocity" [80],
//                      "voicings": { CHORD: "F3 C4 E4 A4" }, "arpeggio": [ voicing index a step ] } }
//   "sections": { NAME: { "chords": LINE of chord names, PART: LINE of notes } }
//   "form": [ SECTION, ... ]   the sections in playing order; the file ends where the form does, so it loops
// A LINE is bars split by "|"; a bar holds tokens WHAT[:STEPS] (one step without a count) that fill it
// exactly. WHAT is a note (C5, F#4, Bb2), notes joined by "+", or "." for a rest. A part with voicings
// plays the section's chords: held together and tied over notes two chords share, or, with an arpeggio,
// one voicing note a step, each ringing to the chord's end. A part a section does not name rests there.
#include "score.hpp"

#include <algorithm>
#include <map>
#include <sstream>

namespace score {
namespace {

using Json = nlohmann::json;

// Carries a problem's text from any depth of the reading up to read(), which turns it into its
// `problem` result.
struct Fault {
  std::string what;
};

[[noreturn]] void fail(const std::string& what) { throw Fault{what}; }

// The default is returned without a range check, so a caller can pass one outside lo..hi to
// recognise a missing key, as readPart does with channel -1. A present value must be a JSON
// integer: 64.0 is refused.
int number(const Json& o, const char* key, int def, int lo, int hi, const std::string& where) {
  auto it = o.find(key);
  if (it == o.end()) return def;
  if (!it->is_number_integer() || *it < lo || *it > hi)
    fail(where + "." + key + " must be a whole number from " + std::to_string(lo) + " to " + std::to_string(hi));
  return it->get<int>();
}

// "C5", "F#4", "Bb2" to a MIDI key (C4 is 60).
int keyOf(const std::string& name, const std::string& where) {
  // The letter picks the semitone and the octave adds twelves: "F#4" is 5 + 1 + 12 * 5 = 66, "Bb2"
  // is 11 - 1 + 12 * 3 = 46.
  static const int semis[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  size_t i = 1;
  bool ok = name.size() >= 2 && name[0] >= 'A' && name[0] <= 'G';
  int semi = ok ? semis[name[0] - 'A'] : 0;
  if (ok && (name[i] == '#' || name[i] == 'b')) semi += name[i++] == '#' ? 1 : -1;
  // After the letter and an optional sign exactly one digit must remain. The length is compared
  // first, so name[i] is not read past the end for "C#".
  ok = ok && i + 1 == name.size() && name[i] >= '0' && name[i] <= '9';
  int key = ok ? 12 * (name[i] - '0' + 1) + semi : -1;
  // Malformed names arrive here as -1. The upper bound matters for octave 9: "G9" is 127, the last
  // MIDI key, and "G#9" is refused.
  if (key < 0 || key > 127) fail(where + " has \"" + name + "\", not a note");
  return key;
}

// Empty pieces between separators are skipped, so doubled spaces in a voicing do no harm. The
// result has at least one key, which playChord relies on when it takes a remainder by the size.
std::vector<int> keysOf(const std::string& notes, char sep, const std::string& where) {
  std::vector<int> keys;
  std::istringstream in(notes);
  for (std::string name; std::getline(in, name, sep);)
    if (!name.empty()) keys.push_back(keyOf(name, where));
  if (keys.empty()) fail(where + " has no notes");
  return keys;
}

struct Token {
  std::string what;
  int steps = 1;
  int step = 0;  // where it starts in its bar
};
using Bar = std::vector<Token>;

// Splits "C5:3" into "C5" and 3 steps. The count is limited to three digits so that stoi cannot
// overflow; a count that is empty or not a number becomes 0 and is refused with the real zeros.
Token token(const std::string& text, const std::string& where) {
  size_t colon = text.find(':');
  Token t{text.substr(0, colon)};
  if (colon == std::string::npos) return t;
  std::string count = text.substr(colon + 1);
  bool digits = !count.empty() && count.size() < 4 && std::all_of(count.begin(), count.end(), ::isdigit);
  t.steps = digits ? std::stoi(count) : 0;
  if (t.steps < 1 || t.what.empty()) fail(where + " has \"" + text + "\", not WHAT or WHAT:STEPS");
  return t;
}

std::vector<Bar> barsOf(const Json& line, int perBar, const std::string& where) {
  if (!line.is_string()) fail(where + " must be a text of bars");
  std::vector<Bar> bars;
  std::istringstream in(line.get<std::string>());
  // A "|" that ends the text adds no bar, but blank text after it, or a "|" at the start, makes a
  // bar of 0 steps, which is refused below.
  for (std::string text; std::getline(in, text, '|');) {
    std::string at = where + " bar " + std::to_string(bars.size() + 1);
    Bar bar;
    int filled = 0;
    std::istringstream words(text);
    // The sum grows after the body, so each token gets the steps before it: "C5:3 . E5:4" starts
    // at 0, 3 and 4 and fills 8.
    for (std::string word; words >> word; filled += bar.back().steps) {
      bar.push_back(token(word, at));
      bar.back().step = filled;
    }
    if (filled != perBar)
      fail(at + " holds " + std::to_string(filled) + " steps, not " + std::to_string(perBar));
    bars.push_back(std::move(bar));
  }
  return bars;
}

// An empty arpeggio means the chords are held; otherwise its entries index into whichever voicing
// is being played.
struct Voiced {
  std::map<std::string, std::vector<int>> voicings;
  std::vector<int> arpeggio;
};

// Fills the Score it refers to. The parts must be read before play(), which checks section lines
// against them, and the score's beats and steps must be set before construction, since the tick
// sizes are derived there. `lengthTicks` serves as the playing position: it is where the next
// section starts.
class Composer {
 public:
  Composer(Score& s) : s_(s), stepTicks_(TICKS_PER_BEAT / s.steps), perBar_(s.beats * s.steps) {}

  void readParts(const Json& parts) {
    if (!parts.is_object() || parts.empty()) fail("parts must be an object of parts");
    for (const auto& [name, p] : parts.items()) readPart(name, p);
  }

  void play(const Json& sections, const Json& form) {
    if (!sections.is_object()) fail("sections must be an object of sections");
    if (!form.is_array() || form.empty()) fail("form must be a list of section names");
    // A section may appear in the form repeatedly; each time its notes are written again at the
    // current position.
    for (const Json& name : form) {
      if (!name.is_string() || !sections.contains(name.get<std::string>()))
        fail("form names " + name.dump() + ", which is not a section");
      playSection(name.get<std::string>(), sections[name.get<std::string>()]);
    }
  }

 private:
  Score& s_;
  long stepTicks_;
  int perBar_;
  std::map<std::string, Voiced> voiced_;
  // Indices stay valid while notes are appended. Old entries are not removed; the comparison of
  // end and start in playChord rules them out.
  std::map<std::pair<int, int>, size_t> held_;  // (channel, key) to the held note a next chord may tie

  void readPart(const std::string& name, const Json& p) {
    std::string where = "parts." + name;
    if (!p.is_object()) fail(where + " must be an object");
    Part part{name, number(p, "channel", -1, 0, 15, where), number(p, "program", 0, 0, 127, where),
              number(p, "volume", 100, 0, 127, where), number(p, "pan", 64, 0, 127, where),
              number(p, "reverb", 40, 0, 127, where), number(p, "chorus", 0, 0, 127, where),
              number(p, "velocity", 80, 1, 127, where)};
    if (part.channel < 0) fail(where + " needs a channel");
    // Program, controllers and tied notes are all kept by channel, so two parts on one channel
    // would change each other's sound.
    for (const Part& other : s_.parts)
      if (other.channel == part.channel) fail(where + " shares channel " + std::to_string(part.channel));
    s_.parts.push_back(part);
    if (p.contains("voicings")) readVoicings(name, p, where);
  }

  void readVoicings(const std::string& name, const Json& p, const std::string& where) {
    // The entry itself marks the part as one that plays chords: playPart looks for it to choose
    // the line to read.
    Voiced& v = voiced_[name];
    if (!p["voicings"].is_object()) fail(where + ".voicings must be an object of chords");
    for (const auto& [chord, notes] : p["voicings"].items()) {
      if (!notes.is_string()) fail(where + ".voicings." + chord + " must be a text of notes");
      v.voicings[chord] = keysOf(notes.get<std::string>(), ' ', where + ".voicings." + chord);
    }
    for (const Json& i : p.value("arpeggio", Json::array())) {
      if (!i.is_number_integer() || i < 0) fail(where + ".arpeggio must be a list of voicing indices");
      // No upper check here, as voicings may differ in size; playChord wraps the index.
      v.arpeggio.push_back(i.get<int>());
    }
  }

  int velocity(const Part& p, int step) const {  // the bar's downbeat leans, the off-beats give way
    // With 2 steps a beat and velocity 80, a bar goes 86, 77, 82, 77. The clamp keeps at least 1,
    // because a MIDI note-on with velocity 0 ends a note.
    int accent = step == 0 ? 6 : step % s_.steps == 0 ? 2 : -3;
    return std::clamp(p.velocity + accent, 1, 127);
  }

  long add(const Part& p, long start, long length, int key, int step) {
    s_.notes.push_back({start, length, p.channel, key, velocity(p, step)});
    return long(s_.notes.size() - 1);
  }

  void playSection(const std::string& name, const Json& section) {
    std::string where = "sections." + name;
    if (!section.is_object()) fail(where + " must be an object");
    std::map<std::string, std::vector<Bar>> lines;
    for (const auto& [part, line] : section.items()) {
      bool known = part == "chords" || std::any_of(s_.parts.begin(), s_.parts.end(),
                                                   [&](const Part& p) { return p.name == part; });
      if (!known) fail(where + " has \"" + part + "\", which is neither chords nor a part");
      lines[part] = barsOf(line, perBar_, where + "." + part);
    }
    size_t bars = lines.begin()->second.size();
    for (const auto& [part, b] : lines)
      if (b.size() != bars) fail(where + "." + part + " has " + std::to_string(b.size()) + " bars, not " +
                                 std::to_string(bars));
    // All parts start from the same `lengthTicks`, so it moves on only after the last of them. It
    // grows by whole bars, so rests at a section's end count too.
    for (const Part& p : s_.parts) playPart(p, lines, where);
    s_.lengthTicks += long(bars) * perBar_ * stepTicks_;
  }

  void playPart(const Part& p, const std::map<std::string, std::vector<Bar>>& lines, const std::string& where) {
    auto v = voiced_.find(p.name);
    if (v != voiced_.end() && lines.count(p.name)) fail(where + "." + p.name + ": this part plays the chords");
    // A part with voicings reads "chords", another its own line. A missing line is a rest for the
    // latter but an error for the former.
    auto line = lines.find(v == voiced_.end() ? p.name : "chords");
    if (line == lines.end()) {
      if (v != voiced_.end()) fail(where + " has no chords for " + p.name);
      return;
    }
    for (size_t b = 0; b < line->second.size(); ++b) {
      long barStart = s_.lengthTicks + long(b) * perBar_ * stepTicks_;
      std::string at = where + "." + line->first + " bar " + std::to_string(b + 1);
      for (const Token& t : line->second[b]) {
        if (t.what == ".") continue;
        long start = barStart + t.step * stepTicks_;
        if (v == voiced_.end())
          playNotes(p, t, start, at);
        else
          playChord(p, v->second, t, start, at);
      }
    }
  }

  // A short breath between notes, so a repeated note is heard again.
  void playNotes(const Part& p, const Token& t, long start, const std::string& at) {
    // The breath is a sixteenth of a step whatever the note's length: at 240 ticks a step, 2 steps
    // sound for 480 - 15 = 465.
    long length = t.steps * stepTicks_ - stepTicks_ / 16;
    for (int key : keysOf(t.what, '+', at)) add(p, start, length, key, t.step);
  }

  void playChord(const Part& p, const Voiced& v, const Token& t, long start, const std::string& at) {
    auto chord = v.voicings.find(t.what);
    if (chord == v.voicings.end()) fail(at + " has chord \"" + t.what + "\", which " + p.name + " cannot voice");
    const std::vector<int>& keys = chord->second;
    long end = start + t.steps * stepTicks_;
    if (!v.arpeggio.empty()) {
      for (int i = 0; i < t.steps; ++i) {
        // The pattern starts anew with each chord and repeats if the chord is longer. An index
        // past the voicing wraps: 5 in a four-note voicing takes note 1.
        int key = keys[size_t(v.arpeggio[size_t(i) % v.arpeggio.size()]) % keys.size()];
        add(p, start + i * stepTicks_, end - start - i * stepTicks_, key, t.step + i);
      }
      return;
    }
    for (int key : keys) {
      // A key is tied only if its last note ends exactly where this chord starts, so a rest
      // between them makes it sound anew. The tied note keeps its first velocity, and ties also
      // cross bars and sections.
      auto tie = held_.find({p.channel, key});
      if (tie != held_.end() && s_.notes[tie->second].start + s_.notes[tie->second].length == start)
        s_.notes[tie->second].length = end - s_.notes[tie->second].start;
      else
        held_[{p.channel, key}] = size_t(add(p, start, end - start, key, t.step));
    }
  }
};

struct Event {
  long tick;
  // Were a start placed before an end at the same tick, a repeated key would be silenced as soon
  // as it began.
  int order;  // at one tick: notes end, then settings, then notes start
  std::vector<uint8_t> bytes;
};

std::vector<Event> events(const Score& s) {
  std::vector<Event> out;
  // Tempo is stored as microseconds a beat in three bytes: 72 bpm gives 833333, or 0C B7 35. The
  // slowest tempo read() accepts, 20 bpm, gives 3000000, which still fits.
  long usPerBeat = 60000000L / s.bpm;
  out.push_back({0, 1, {0xFF, 0x51, 3, uint8_t(usPerBeat >> 16), uint8_t(usPerBeat >> 8), uint8_t(usPerBeat)}});
  out.push_back({0, 1, {0xFF, 0x58, 4, uint8_t(s.beats), 2, 24, 8}});
  for (const Part& p : s.parts) {
    uint8_t cc = uint8_t(0xB0 | p.channel);
    out.push_back({0, 1, {uint8_t(0xC0 | p.channel), uint8_t(p.program)}});
    for (auto [control, value] : {std::pair{7, p.volume}, {10, p.pan}, {91, p.reverb}, {93, p.chorus}, {11, 127}})
      out.push_back({0, 1, {cc, uint8_t(control), uint8_t(value)}});
  }
  for (const Note& n : s.notes) {
    out.push_back({n.start, 2, {uint8_t(0x90 | n.channel), uint8_t(n.key), uint8_t(n.velocity)}});
    out.push_back({n.start + n.length, 0, {uint8_t(0x80 | n.channel), uint8_t(n.key), 0}});
  }
  // Stability keeps settings in the order they were added, so a part's program comes before its
  // controllers.
  std::stable_sort(out.begin(), out.end(),
                   [](const Event& a, const Event& b) { return std::tie(a.tick, a.order) < std::tie(b.tick, b.order); });
  return out;
}

// MIDI's variable length: groups of 7 bits, highest first, with the top bit set on all but the
// last. 480 is 3 * 128 + 96, so it becomes 83 60. The do loop makes 0 one byte.
void putVarLength(std::vector<uint8_t>& out, unsigned long v) {
  uint8_t groups[5];
  int n = 0;
  do groups[n++] = uint8_t(v & 0x7F);
  while ((v >>= 7) && n < 5);
  while (n > 1) out.push_back(uint8_t(groups[--n] | 0x80));
  out.push_back(groups[0]);
}

void putBigEndian(std::vector<uint8_t>& out, unsigned long v, int bytes) {
  while (bytes--) out.push_back(uint8_t(v >> (8 * bytes)));
}

}  // namespace

std::optional<Score> read(const Json& j, std::string& problem) {
  try {
    if (!j.is_object()) fail("a score must be an object");
    Score s;
    s.bpm = number(j, "bpm", 72, 20, 300, "score");
    s.beats = number(j, "beats", 4, 1, 16, "score");
    s.steps = number(j, "steps", 2, 1, 8, "score");
    Composer c(s);
    // Missing members are passed on as null, which the type checks in readParts and play refuse
    // with their own messages.
    c.readParts(j.contains("parts") ? j["parts"] : Json());
    c.play(j.contains("sections") ? j["sections"] : Json(), j.contains("form") ? j["form"] : Json());
    return s;
  } catch (const Fault& f) {
    problem = f.what;
    return std::nullopt;
  }
}

std::vector<uint8_t> toMidi(const Score& s) {
  std::vector<uint8_t> track;
  long at = 0;
  for (const Event& e : events(s)) {
    // Events carry the ticks since the one before, so they must come sorted or a difference would
    // be negative.
    putVarLength(track, (unsigned long)(e.tick - at));
    track.insert(track.end(), e.bytes.begin(), e.bytes.end());
    at = e.tick;
  }
  // The end mark stands at the form's full length, not at the last note's end, so closing rests
  // stay in the loop.
  putVarLength(track, (unsigned long)(s.lengthTicks - at));
  track.insert(track.end(), {0xFF, 0x2F, 0});
  std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1};
  putBigEndian(file, TICKS_PER_BEAT, 2);
  file.insert(file.end(), {'M', 'T', 'r', 'k'});
  // The track's size precedes its bytes, which is why the track is built completely before the
  // file.
  putBigEndian(file, track.size(), 4);
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

}  // namespace score
