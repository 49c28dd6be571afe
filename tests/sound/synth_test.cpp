// Recipe synthesis: lengths agree with the samples made, pitches come out right, bad recipes are silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "rt/sound.hpp"

using rt::Json;

namespace {

// 8 samples to a millisecond; frequencies above half of it, 4000 Hz, cannot be represented.
constexpr int RATE = 8000;

double peak(const std::vector<short>& s) {
  double p = 0;
  for (short v : s) p = std::max(p, std::abs(double(v)));
  return p;
}

// The level of one frequency in [from, to) samples, 1 for a full-scale sine (a single-bin DFT).
double levelAt(const std::vector<short>& s, double hz, size_t from, size_t to) {
  double re = 0, im = 0;
  for (size_t i = from; i < to; ++i) {
    // The angle counts from sample 0 of the sound, not from the window; hypot below drops the
    // phase, so only the level remains.
    double a = 2 * std::numbers::pi * hz * double(i) / RATE;
    re += s[i] * std::cos(a);
    im += s[i] * std::sin(a);
  }
  // A sine of amplitude A correlates to A * n / 2 over n samples, hence the factor 2. The range
  // must not be empty, and the result is sharpest when it holds whole cycles.
  return 2 * std::hypot(re, im) / double(to - from) / 32767;
}

// Upward zero crossings per second over [from, to) samples: the pitch of a plain wave.
double pitchHz(const std::vector<short>& s, size_t from, size_t to) {
  int ups = 0;
  // Begins one past from, because each sample is compared with the one before it; only rises
  // count, so a plain wave gives one per cycle.
  for (size_t i = from + 1; i < to; ++i) ups += s[i - 1] < 0 && s[i] >= 0;
  return ups * double(RATE) / (to - from);
}

struct Kind {
  const char* name;
  const char* recipe;
  double ms;
};

// How each length comes about: tones follow one another, 80 + 20 + 100 = 200 ms; a step of music
// at 96 bpm is 60000 / 96 = 625 ms, and the four bass steps do not change the melody's six; div 2
// halves a 500 ms beat, 4 * 250 = 1000. Layers last as long as the longest, so 50 ms of tone over
// 120 of noise gives 120. With "at" the latest end counts: 100 + 300 = 400 and 200 + 80 = 280.
const Kind kinds[] = {
    {"tones in sequence", R"({"tones": [{"f": 440, "ms": 80, "wave": "square"}, {"f": 0, "ms": 20},
                              {"f": 660, "ms": 100, "wave": "saw", "gain": 0.5, "to": 990}], "gain": 0.6})",
     200},
    {"noise with lowpass",
     R"({"noise": {"ms": 300, "gain": 0.8, "lowpass": 1200}, "attack": 1, "release": 50})", 300},
    {"music with bass", R"({"music": {"bpm": 96, "notes": "C5 E5 - G5 . A5", "wave": "triangle",
                            "bass": {"notes": "C3 - G2 -"}}, "gain": 0.3})",
     6 * 625},
    {"music in half beats", R"({"music": {"bpm": 120, "div": 2, "notes": "C5 D5 E5 F5"}})", 1000},
    {"tones over noise", R"({"tones": [{"f": 300, "ms": 50}], "noise": {"ms": 120}})", 120},
    {"a chime ringing over its first note", R"({"tones": [{"f": 800, "ms": 300, "partials": [[1, 1], [2.76, 0.3]]},
                                              {"f": 1200, "ms": 300, "at": 100, "decay": 80}]})",
     400},
    {"noises at their own times", R"({"noise": [{"ms": 50, "highpass": 900}, {"ms": 80, "at": 200, "decay": 20}]})",
     280},
};

TEST(Synth, EachKindHasItsLengthAndSound) {
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.name);
    Json r = Json::parse(k.recipe);
    EXPECT_DOUBLE_EQ(rt::recipeLengthMs(r), k.ms);
    auto s = rt::synthesise(r, RATE);
    EXPECT_EQ(s.size(), size_t(std::llround(k.ms * RATE / 1000)));
    EXPECT_GT(peak(s), 1000);
  }
}

TEST(Synth, NotesAndTonesSoundAtTheirPitch) {
  auto music =
      rt::synthesise(Json::parse(R"({"music": {"bpm": 60, "notes": "A4 A5", "wave": "sine"}})"), RATE);
  // At 60 bpm a step is one second, so each window below holds exactly one note.
  ASSERT_EQ(music.size(), size_t(2 * RATE));
  EXPECT_NEAR(pitchHz(music, 0, RATE), 440, 3);
  EXPECT_NEAR(pitchHz(music, RATE, 2 * RATE), 880, 3);
  auto tone =
      rt::synthesise(Json::parse(R"({"tones": [{"f": 0, "ms": 500}, {"f": 250, "ms": 1000}]})"), RATE);
  EXPECT_EQ(peak({tone.begin(), tone.begin() + RATE / 2}), 0) << "f 0 rests";
  EXPECT_NEAR(pitchHz(tone, RATE / 2, tone.size()), 250, 3);
}

TEST(Synth, PartialsSoundAtTheirRatiosAndThoseTooHighAreLeftOut) {
  auto s = rt::synthesise(
      Json::parse(R"({"tones": [{"f": 200, "ms": 1000, "partials": [[1, 0.5], [3, 0.25], [25, 0.25]]}]})"), RATE);
  // A one-second window holds whole cycles of 200, 400 and 600 Hz, so one partial does not leak
  // into another's level.
  EXPECT_NEAR(levelAt(s, 200, 0, RATE), 0.5, 0.02);
  EXPECT_NEAR(levelAt(s, 600, 0, RATE), 0.25, 0.02);
  EXPECT_LT(levelAt(s, 400, 0, RATE), 0.01);
  // 5000 Hz is past half of 8000: made anyway, it would fold back to 3000.
  EXPECT_LT(levelAt(s, 3000, 0, RATE), 0.01);
}

TEST(Synth, DecayFallsToOneOverEAndOvertonesFaster) {
  // Attack 0, so that the first window is not lowered by a fade-in.
  auto s = rt::synthesise(Json::parse(R"({"tones": [{"f": 250, "ms": 1000, "decay": 200,
                                                     "partials": [[1, 0.5], [4, 0.5]]}], "attack": 0})"),
                          RATE);
  size_t w = RATE / 50;  // 20 ms windows hold whole cycles of both
  // The second window starts at sample 1600, 200 ms in: one decay time, so the level is down to
  // 1/e, about 0.37. Both windows fall alike inside, which cancels in the ratio.
  double start = levelAt(s, 250, 0, w), later = levelAt(s, 250, RATE / 5, RATE / 5 + w);
  EXPECT_NEAR(later / start, std::exp(-1.0), 0.05);
  // This partial's decay time is 100 ms, so 200 ms are two of them: e^-2, about 0.14.
  double overtone = levelAt(s, 1000, RATE / 5, RATE / 5 + w) / levelAt(s, 1000, 0, w);
  EXPECT_NEAR(overtone, std::exp(-2.0), 0.03) << "a partial of ratio 4 decays twice as fast";
}

TEST(Synth, ToneAtItsOwnTimeLeavesSilenceBefore) {
  auto s = rt::synthesise(Json::parse(R"({"tones": [{"f": 440, "ms": 100, "at": 250}]})"), RATE);
  ASSERT_EQ(s.size(), size_t(RATE * 35 / 100));
  EXPECT_EQ(peak({s.begin(), s.begin() + RATE / 4}), 0);
  EXPECT_GT(peak({s.begin() + RATE / 4, s.end()}), 30000);
}

TEST(Synth, HighpassTakesTheLowsOutOfNoise) {
  auto plain = rt::synthesise(Json::parse(R"({"noise": {"ms": 2000}})"), RATE);
  auto high = rt::synthesise(Json::parse(R"({"noise": {"ms": 2000, "highpass": 2000}})"), RATE);
  double low = 0, lowHigh = 0;
  // Noise is uneven from one frequency to the next, so four levels well below the 2000 Hz cutoff
  // are summed before comparing.
  for (double hz : {60.0, 90.0, 130.0, 170.0}) {
    low += levelAt(plain, hz, 0, plain.size());
    lowHigh += levelAt(high, hz, 0, high.size());
  }
  EXPECT_LT(lowHigh, low / 8);
}

TEST(Synth, HeldNoteSoundsThroughAndRestIsSilent) {
  // "C5 - ." : a note held two steps, then a rest; each step is 250 ms at 240 bpm.
  auto s =
      rt::synthesise(Json::parse(R"({"music": {"bpm": 240, "notes": "C5 - .", "wave": "square"}})"), RATE);
  ASSERT_EQ(s.size(), size_t(RATE * 3 / 4));
  // Twenty samples around sample 2000, where the first step passes into the held one; a square
  // wave keeps its level there unless an envelope dips.
  EXPECT_GT(peak({s.begin() + RATE / 4 - 10, s.begin() + RATE / 4 + 10}), 30000)
      << "no release between held steps";
  EXPECT_EQ(peak({s.begin() + RATE / 2, s.end()}), 0);
}

TEST(Synth, EnvelopeStartsAndEndsAtSilence) {
  auto s = rt::synthesise(Json::parse(R"({"tones": [{"f": 440, "ms": 100, "wave": "square"}], "attack": 10,
                                           "release": 10})"),
                          RATE);
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s.front(), 0);
  // The last sample is just short of the end of the 80-sample release: 1/80 of 32767 is about 409,
  // under the limit of 655.
  EXPECT_LT(std::abs(s.back()), 32767 / 50);
  EXPECT_EQ(std::abs(s[s.size() / 2]), 32767);
}

TEST(Synth, MalformedRecipesAreSilent) {
  // Each text is valid JSON, so the fault lies in its content. Among them are unknown keys
  // ("tone", "loud"), an overlong sound, and a fallback that is itself a file or malformed, which
  // spoils the whole recipe.
  const char* bad[] = {
      R"(7)",
      R"({})",
      R"({"tones": 3})",
      R"({"tones": [{"ms": 100}]})",
      R"({"tones": [{"f": 440, "ms": -5}]})",
      R"({"tones": [{"f": 440, "ms": 100, "wave": "banjo"}]})",
      R"({"tones": [{"f": "high", "ms": 100}]})",
      R"({"tone": [{"f": 440, "ms": 100}]})",
      R"({"noise": {"gain": 1}})",
      R"({"noise": {"ms": 1e12}})",
      R"({"music": {"notes": "C5 H5"}})",
      R"({"music": {"notes": ""}})",
      R"({"music": {"notes": "C5", "bpm": 0}})",
      R"({"music": {"notes": "C5", "bass": {"notes": 4}}})",
      R"({"music": {"notes": "C5 - - - - - - - - - - - - - - - - - -", "bpm": 1}})",
      R"({"tones": [{"f": 440, "ms": 100}], "gain": "loud"})",
      R"({"file": 12})",
      R"({"tones": [{"f": 440, "ms": 100, "partials": [[0, 1]]}]})",
      R"({"tones": [{"f": 440, "ms": 100, "partials": [1, 2]}]})",
      R"({"tones": [{"f": 440, "ms": 100, "partials": []}]})",
      R"({"tones": [{"f": 440, "ms": 100, "at": -1}]})",
      R"({"noise": [{"ms": 100}, 3]})",
      R"({"noise": {"ms": 100, "decay": "slow"}})",
      R"({"file": "music/a.mid", "fallback": {"file": "b.wav"}})",
      R"({"file": "music/a.mid", "fallback": {"tones": 1}})",
      R"({"file": "music/a.mid", "loud": true})",
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    Json r = Json::parse(text);
    EXPECT_EQ(rt::recipeLengthMs(r), 0);
    // Starts after the length was asked, so the one line counted comes from synthesise alone.
    testing::internal::CaptureStderr();
    EXPECT_TRUE(rt::synthesise(r, RATE).empty());
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

TEST(Synth, FileRecipeIsLeftToTheMixer) {
  Json r = Json::parse(R"({"file": "sounds/door.wav", "ms": 850})");
  EXPECT_EQ(rt::recipeLengthMs(r), 850);
  // For a file, empty samples do not mean a malformed recipe as they do above: the length is still
  // 850.
  EXPECT_TRUE(rt::synthesise(r, RATE).empty());
  Json withFallback = Json::parse(R"({"file": "music/a.mid", "ms": 9000, "fallback": {"tones": [{"f": 1, "ms": 5}]}})");
  EXPECT_EQ(rt::recipeLengthMs(withFallback), 9000) << "the file's length, not its stand-in's";
}

}  // namespace
