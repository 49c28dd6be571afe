// Recipe synthesis: lengths agree with the samples made, pitches come out right, bad recipes are silent.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "rt/sound.hpp"

using rt::Json;

namespace {

constexpr int RATE = 8000;

double peak(const std::vector<short>& s) {
  double p = 0;
  for (short v : s) p = std::max(p, std::abs(double(v)));
  return p;
}

// Upward zero crossings per second over [from, to) samples: the pitch of a plain wave.
double pitchHz(const std::vector<short>& s, size_t from, size_t to) {
  int ups = 0;
  for (size_t i = from + 1; i < to; ++i) ups += s[i - 1] < 0 && s[i] >= 0;
  return ups * double(RATE) / (to - from);
}

struct Kind {
  const char* name;
  const char* recipe;
  double ms;
};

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
  ASSERT_EQ(music.size(), size_t(2 * RATE));
  EXPECT_NEAR(pitchHz(music, 0, RATE), 440, 3);
  EXPECT_NEAR(pitchHz(music, RATE, 2 * RATE), 880, 3);
  auto tone =
      rt::synthesise(Json::parse(R"({"tones": [{"f": 0, "ms": 500}, {"f": 250, "ms": 1000}]})"), RATE);
  EXPECT_EQ(peak({tone.begin(), tone.begin() + RATE / 2}), 0) << "f 0 rests";
  EXPECT_NEAR(pitchHz(tone, RATE / 2, tone.size()), 250, 3);
}

TEST(Synth, HeldNoteSoundsThroughAndRestIsSilent) {
  // "C5 - ." : a note held two steps, then a rest; each step is 250 ms at 240 bpm.
  auto s =
      rt::synthesise(Json::parse(R"({"music": {"bpm": 240, "notes": "C5 - .", "wave": "square"}})"), RATE);
  ASSERT_EQ(s.size(), size_t(RATE * 3 / 4));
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
  EXPECT_LT(std::abs(s.back()), 32767 / 50);
  EXPECT_EQ(std::abs(s[s.size() / 2]), 32767);
}

TEST(Synth, MalformedRecipesAreSilent) {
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
  };
  for (const char* text : bad) {
    SCOPED_TRACE(text);
    Json r = Json::parse(text);
    EXPECT_EQ(rt::recipeLengthMs(r), 0);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(rt::synthesise(r, RATE).empty());
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  }
}

TEST(Synth, FileRecipeIsLeftToTheMixer) {
  Json r = Json::parse(R"({"file": "sounds/door.wav", "ms": 850})");
  EXPECT_EQ(rt::recipeLengthMs(r), 850);
  EXPECT_TRUE(rt::synthesise(r, RATE).empty());
}

}  // namespace
