// Scores as data: notes laid from bars, chords tied and broken, faults named, MIDI that loops on its length;
// the room music's committed MIDI file is its score's.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <tuple>

#include "score.hpp"

using nlohmann::json;

namespace {

// Two bars of 2 beats in half-beat steps (a step is 240 ticks), played twice:
//   chords  | C:4     | Am:2 C:2 |      pad holds them, tied over shared notes
//   lead    | E5:3 .  | C5+E5:4  |      harp breaks them with the pattern 0 2 1
const char* FIXTURE = R"({
  "bpm": 120, "beats": 2, "steps": 2,
  "parts": {
    "lead": { "channel": 0, "program": 11, "velocity": 80 },
    "pad":  { "channel": 1, "program": 49, "velocity": 40, "voicings": { "C": "C4 E4 G4", "Am": "C4 E4 A4" } },
    "harp": { "channel": 2, "velocity": 50, "arpeggio": [0, 2, 1], "voicings": { "C": "C3 G3", "Am": "A2 E3" } }
  },
  "sections": { "S": { "chords": "C:4 | Am:2 C:2", "lead": "E5:3 . | C5+E5:4" } },
  "form": ["S", "S"]
})";

using Span = std::tuple<long, long, int>;  // start, length, key

std::vector<Span> notesOn(const score::Score& s, int channel, long before = 1L << 30) {
  std::vector<Span> out;
  for (const auto& n : s.notes)
    if (n.channel == channel && n.start < before) out.emplace_back(n.start, n.length, n.key);
  std::sort(out.begin(), out.end());
  return out;
}

score::Score readOrFail(const json& j) {
  std::string problem;
  auto s = score::read(j, problem);
  EXPECT_TRUE(s) << problem;
  return s ? *s : score::Score{};
}

TEST(Score, BarsBecomeNotesAndTheLoopEndsWithTheForm) {
  score::Score s = readOrFail(json::parse(FIXTURE));
  EXPECT_EQ(s.lengthTicks, 4 * 960);
  EXPECT_DOUBLE_EQ(s.lengthMs(), 4000);
  // A short breath (a sixteenth of a step) ends each written note; "+" sounds notes together.
  EXPECT_EQ(notesOn(s, 0, 1920), (std::vector<Span>{{0, 705, 76}, {960, 945, 72}, {960, 945, 76}}));
  // Held chords tie over notes they share, across bars and sections alike.
  EXPECT_EQ(notesOn(s, 1), (std::vector<Span>{{0, 960, 67},
                                              {0, 3840, 60},
                                              {0, 3840, 64},
                                              {960, 480, 69},
                                              {1440, 1440, 67},
                                              {2880, 480, 69},
                                              {3360, 480, 67}}));
  // The arpeggio picks a voicing note a step (the index wraps), each ringing to the chord's end.
  EXPECT_EQ(notesOn(s, 2, 960), (std::vector<Span>{{0, 960, 48}, {240, 720, 48}, {480, 480, 55}, {720, 240, 48}}));
}

TEST(Score, DownbeatsLeanAndOffbeatsGiveWay) {
  score::Score s = readOrFail(json::parse(FIXTURE));
  std::map<long, int> harp;
  for (const auto& n : s.notes)
    if (n.channel == 2 && n.start < 960) harp[n.start] = n.velocity;
  EXPECT_EQ(harp, (std::map<long, int>{{0, 56}, {240, 47}, {480, 52}, {720, 47}}));
}

TEST(Score, FaultsAreNamedWithWhereTheyAre) {
  struct Case {
    const char* patch;
    const char* says;
  } cases[] = {
      {R"({"sections": {"S": {"lead": "E5:3 | C5:4"}}})", "sections.S.lead bar 1 holds 3 steps, not 4"},
      {R"({"sections": {"S": {"lead": "H5:4 | C5:4"}}})", "\"H5\", not a note"},
      {R"({"sections": {"S": {"lead": "E5:x . | C5:4"}}})", "not WHAT or WHAT:STEPS"},
      {R"({"sections": {"S": {"chords": "Dm:4 | C:4"}}})", "chords bar 1 has chord \"Dm\", which harp cannot voice"},
      {R"({"sections": {"S": {"lead": "C5:4"}}})", "sections.S.lead has 1 bars, not 2"},
      {R"({"sections": {"S": {"pad": "C4:4 | C4:4"}}})", "sections.S.pad: this part plays the chords"},
      {R"({"sections": {"S": {"drums": "C2:4 | C2:4"}}})", "\"drums\", which is neither chords nor a part"},
      {R"({"sections": {"S": {"chords": null}}})", "sections.S has no chords for harp"},
      {R"({"parts": {"lead": {"channel": null}}})", "parts.lead needs a channel"},
      {R"({"parts": {"lead": {"channel": 1}}})", "shares channel 1"},
      {R"({"parts": {"lead": {"program": 128}}})", "parts.lead.program must be a whole number from 0 to 127"},
      {R"({"form": ["S", "T"]})", "form names \"T\", which is not a section"},
      {R"({"form": []})", "form must be a list of section names"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.patch);
    json j = json::parse(FIXTURE);
    j.merge_patch(json::parse(c.patch));
    std::string problem;
    EXPECT_FALSE(score::read(j, problem));
    EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
  }
}

// Walks a format-0 file: the tick of each note-on and note-off, and where the track ends.
struct Walked {
  std::vector<long> ons, offs;
  long end = -1;
};

Walked walk(const std::vector<uint8_t>& f) {
  Walked w;
  size_t i = 22;  // past MThd (14 bytes) and the track's tag and length
  for (long tick = 0; i < f.size();) {
    unsigned long delta = 0;
    do delta = delta << 7 | (f[i] & 0x7F);
    while (f[i++] & 0x80);
    tick += long(delta);
    uint8_t status = f[i];
    if (status == 0xFF) {
      if (f[i + 1] == 0x2F) w.end = tick;
      i += 3 + f[i + 2];
    } else {
      if ((status & 0xF0) == 0x90) w.ons.push_back(tick);
      if ((status & 0xF0) == 0x80) w.offs.push_back(tick);
      i += (status & 0xF0) == 0xC0 ? 2 : 3;
    }
  }
  return w;
}

TEST(Score, MidiFileEndsExactlyOnTheLoopAndClosesEveryNote) {
  score::Score s = readOrFail(json::parse(FIXTURE));
  std::vector<uint8_t> f = score::toMidi(s);
  ASSERT_GT(f.size(), 22u);
  EXPECT_EQ(std::string(f.begin(), f.begin() + 4), "MThd");
  EXPECT_EQ(f[9], 0) << "format 0";
  EXPECT_EQ(f[12] << 8 | f[13], score::TICKS_PER_BEAT);
  size_t trackLength = size_t(f[18]) << 24 | size_t(f[19]) << 16 | size_t(f[20]) << 8 | f[21];
  EXPECT_EQ(trackLength + 22, f.size());
  Walked w = walk(f);
  EXPECT_EQ(w.end, s.lengthTicks) << "the player loops where the track ends";
  EXPECT_EQ(w.ons.size(), s.notes.size());
  EXPECT_EQ(w.offs.size(), s.notes.size());
  EXPECT_LE(*std::max_element(w.offs.begin(), w.offs.end()), s.lengthTicks);
}

TEST(Score, RoomMusicFileIsItsScoreAndLastsAsSoundsJsonSays) {
  std::ifstream scoreIn(ER_SOURCE_DIR "/assets/music/BGM_play01.score.json");
  score::Score s = readOrFail(json::parse(scoreIn));
  std::ifstream midi(ER_SOURCE_DIR "/assets/music/BGM_play01.mid", std::ios::binary);
  std::vector<uint8_t> committed{std::istreambuf_iterator<char>(midi), {}};
  EXPECT_EQ(committed, score::toMidi(s)) << "run score2midi on the score and commit its output";
  std::ifstream soundsIn(ER_SOURCE_DIR "/assets/sounds.json");
  json bgm = json::parse(soundsIn)["sounds"]["BGM_play01"];
  EXPECT_EQ(bgm["file"], "music/BGM_play01.mid");
  EXPECT_NEAR(bgm["ms"].get<double>(), s.lengthMs(), 1);
  EXPECT_GE(s.lengthMs(), 90000);
  EXPECT_LE(s.lengthMs(), 120000);
  EXPECT_EQ(s.lengthTicks % (s.beats * score::TICKS_PER_BEAT), 0) << "the loop is whole bars";
}

}  // namespace
