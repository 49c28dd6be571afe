// The game's own sounds as synthesised: every effect, and the music's stand-in loop, starts and ends at
// silence, is heard, and peaks under -3 dBFS.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "library.hpp"
#include "rt/sound.hpp"

namespace {

constexpr int RATE = 44100;
constexpr double FULL = 32767;
constexpr int EDGE = 3;  // samples: 0.07 ms, far less than any attack or release

double dbfs(double sample) { return 20 * std::log10(std::max(std::abs(sample), 1.0) / FULL); }

double peakOf(const std::vector<short>& s) {
  short p = 0;
  for (short v : s) p = std::max<short>(p, short(std::abs(v)));
  return p;
}

// Every recipe the mixer would synthesise: the effects and any file's fallback.
std::vector<std::pair<std::string, rt::Json>> synthesised(const rt::ArtLibrary& lib) {
  std::vector<std::pair<std::string, rt::Json>> out;
  for (const auto& [name, def] : lib.sounds()) {
    if (!def.recipe.contains("file"))
      out.emplace_back(name, def.recipe);
    else if (def.recipe.contains("fallback"))
      out.emplace_back(name + " (fallback)", def.recipe["fallback"]);
  }
  return out;
}

TEST(GameSounds, EverySynthesisedSoundIsCleanAndUnderMinus3dBFS) {
  auto lib = gameSounds();
  auto recipes = synthesised(lib);
  ASSERT_GE(recipes.size(), 32u);
  for (const auto& [name, recipe] : recipes) {
    SCOPED_TRACE(name);
    testing::internal::CaptureStderr();
    std::vector<short> s = rt::synthesise(recipe, RATE);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "a well-formed recipe";
    ASSERT_GT(s.size(), size_t(RATE / 100));
    double peak = peakOf(s);
    EXPECT_LT(dbfs(peak), -3);
    EXPECT_GT(dbfs(peak), -30) << "heard at all";
    // A click is a jump out of silence or into it: the first and last samples rise and fall smoothly.
    EXPECT_LT(dbfs(s.front()), -60) << s.front();
    EXPECT_LT(dbfs(s.back()), -60) << s.back();
    EXPECT_LT(dbfs(peakOf({s.begin(), s.begin() + EDGE})), -40);
    EXPECT_LT(dbfs(peakOf({s.end() - EDGE, s.end()})), -40);
  }
}

}  // namespace
