// The headless backend: plays run down on the frame clock, handles go stale, slots are stolen, all is
// logged when asked and nothing otherwise.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "library.hpp"
#include "rt/sound.hpp"

using rt::Channel;
using rt::SoundRecord;

namespace {

// Ticks until the play has ended, or -1 when it still plays after `limit`.
int ticksToEnd(rt::SoundSystem& s, Channel c, int limit = 2000) {
  // The check comes before the tick, so the result is the number of ticks the play lasted: 0 if it
  // was already over, and an end on exactly the last allowed tick still counts.
  for (int t = 0; t <= limit; ++t, s.tick())
    if (!s.playing(c)) return t;
  return -1;
}

TEST(HeadlessSound, PlayEndsWhenItsLengthIsOver) {
  // The expected ticks are the playing time in frames, rounded up: 100 ms is 2.4 frames and ends
  // on the 3rd tick, 200 ms is 4.8 and ends on the 5th. Four seconds are exactly 96 frames, so
  // rounding errors must not add a 97th. A play with nothing left still lasts until the first
  // tick. The loop count is the number of repeats after the first pass.
  struct Case {
    const char* asset;
    double startMs;
    int loops;
    int ticks;  // a frame is 1000/24 ms
  } cases[] = {
      {"SE_click", 0, 0, 3},      // 100 ms
      {"SE_click", 0, 1, 5},      // 200 ms
      {"SE_click", 50, 0, 2},     // the last 50 ms
      {"SE_click", 50, 3, 5},     // 4 x 50 ms: each repeat starts again at the position
      {"SE_click", 500, 0, 1},    // past the end: over at the next frame
      {"BGM_loop", 0, 0, 96},     // 4 s, exactly 96 frames
      {"BGM_loop", 0, 9999, -1},  // endless
      {"SE_bad", 0, 0, 1},        // malformed: silence that ends at once
  };
  auto lib = standardSounds();
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.asset) + " from " + std::to_string(k.startMs) + " loops " +
                 std::to_string(k.loops));
    rt::HeadlessSound s(&lib);
    Channel c = s.play(k.asset, k.startMs, k.loops);
    // Even the malformed sound gets a valid handle; it is merely over at the next tick.
    ASSERT_TRUE(c);
    EXPECT_EQ(ticksToEnd(s, c), k.ticks);
  }
}

TEST(HeadlessSound, StaleHandleNeverStopsTheNewerPlayOnItsSlot) {
  rt::SoundSystem::keepLog(true);
  auto lib = standardSounds();
  // A single slot forces each play onto the same place, so a handle has to be told apart by more
  // than its slot number.
  rt::HeadlessSound s(&lib, 1);
  Channel stopped = s.play("SE_long");
  s.stop(stopped);
  Channel ended = s.play("SE_click");
  EXPECT_EQ(ticksToEnd(s, ended), 3);
  Channel stolen = s.play("SE_long");
  Channel newest = s.play("BGM_loop");  // one slot: takes it from the previous play
  ASSERT_EQ(newest.slot, stopped.slot);
  // The three old handles went stale in three ways: stopped, run to the end, and pushed out by a
  // newer play.
  for (Channel old : {stopped, ended, stolen}) {
    EXPECT_FALSE(s.playing(old));
    s.stop(old);
  }
  EXPECT_TRUE(s.playing(newest));
  EXPECT_EQ(s.log().back().kind, SoundRecord::Play) << "stale stops are not carried out";
}

TEST(HeadlessSound, FullSlotsStealTheOldestPlay) {
  rt::SoundSystem::keepLog(true);
  auto lib = standardSounds();
  rt::HeadlessSound s(&lib, 2);
  Channel a = s.play("SE_long"), b = s.play("BGM_loop");
  s.stop(a);
  // The first of these takes the slot that stopping a left free, so the second finds both taken
  // and has to push one out. The age of the play decides, not the order of the slots.
  Channel c = s.play("SE_long"), d = s.play("SE_click");  // b is now the oldest
  EXPECT_FALSE(s.playing(b));
  EXPECT_TRUE(s.playing(c) && s.playing(d));
  const auto& log = s.log();
  ASSERT_GE(log.size(), 2u);
  // A stolen play is logged as an ordinary stop, just before the play that takes its slot.
  EXPECT_EQ(log[log.size() - 2].kind, SoundRecord::Stop);
  EXPECT_EQ(log[log.size() - 2].asset, "BGM_loop");
}

TEST(HeadlessSound, UnknownAssetDoesNotPlayUnlessThereIsNoLibrary) {
  rt::SoundSystem::keepLog(true);
  auto lib = standardSounds();
  rt::HeadlessSound withLib(&lib);
  testing::internal::CaptureStderr();
  // A name missing from the library gives an empty handle and no log entry, while a malformed
  // sound gives a valid handle and is logged. Four calls on two assets therefore leave two
  // messages and two entries.
  EXPECT_FALSE(withLib.play("SE_missing"));
  EXPECT_FALSE(withLib.play("SE_missing"));
  EXPECT_TRUE(withLib.play("SE_bad"));
  EXPECT_TRUE(withLib.play("SE_bad"));
  std::string said = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << "one message per asset:\n" << said;
  EXPECT_EQ(withLib.log().size(), 2u) << "only the malformed, silent sound was played";
  // Without a library no name can be called unknown, so each one plays as silence for one tick, or
  // without end when looped 9999 times.
  rt::HeadlessSound bare;
  Channel c = bare.play("SE_anything");
  EXPECT_EQ(ticksToEnd(bare, c), 1);
  EXPECT_EQ(ticksToEnd(bare, bare.play("BGM_any", 0, 9999), 50), -1);
}

TEST(HeadlessSound, VolumeIsClampedAndRecorded) {
  rt::SoundSystem::keepLog(true);
  // NaN needs its own row: each comparison with it is false, so a plain clamp to 0 and 1 would let
  // it through.
  const double cases[][2] = {{0.3, 0.3}, {-0.5, 0}, {2, 1}, {NAN, 0}, {1, 1}};
  auto lib = standardSounds();
  rt::HeadlessSound s(&lib);
  for (const auto& [in, out] : cases) {
    s.setVolume(in);
    EXPECT_EQ(s.volume(), out);
    EXPECT_EQ(s.log().back().kind, SoundRecord::Volume);
    EXPECT_EQ(s.log().back().volume, out);
  }
  s.setVolume(0.25);
  s.play("SE_click", 10, 2);
  const SoundRecord& r = s.log().back();
  EXPECT_EQ(r.kind, SoundRecord::Play);
  EXPECT_EQ(r.asset, "SE_click");
  // A play is logged with the volume in force when it started.
  EXPECT_EQ(r.volume, 0.25);
  EXPECT_EQ(r.startMs, 10);
  EXPECT_EQ(r.loops, 2);
}

TEST(HeadlessSound, StopAllEndsEveryPlay) {
  rt::SoundSystem::keepLog(true);
  auto lib = standardSounds();
  rt::HeadlessSound s(&lib);
  Channel a = s.play("SE_long"), b = s.play("BGM_loop", 0, 9999);
  s.stopAll();
  EXPECT_FALSE(s.playing(a) || s.playing(b));
  EXPECT_EQ(s.log().back().kind, SoundRecord::StopAll);
}

// Every play and stop was once kept for the whole session, read or not (8 MB after 300,000 events).
TEST(HeadlessSound, KeepsItsLogOnlyWhenAskedAndThenOnlyTheNewest) {
  rt::ArtLibrary lib = standardSounds();
  rt::HeadlessSound s(&lib);
  // The switch is static and shared by all backends, so an earlier test may have left it on.
  rt::SoundSystem::keepLog(false);
  for (int i = 0; i < 1000; ++i) s.stop(s.play("SE_click"));
  EXPECT_TRUE(s.log().empty());
  rt::SoundSystem::keepLog(true);
  const size_t most = rt::KeptRecord<SoundRecord>::kMost;
  // Fills the log exactly, with a different volume in each entry, all below 1 so that clamping
  // leaves them alone. The play that follows pushes out the entry with volume 0, and the front
  // becomes 1 / most.
  for (size_t i = 0; i < most; ++i) s.setVolume(static_cast<double>(i) / most);
  s.play("SE_click");
  ASSERT_EQ(s.log().size(), most);
  EXPECT_EQ(s.log().back().kind, SoundRecord::Play);
  EXPECT_EQ(s.log().front().volume, 1.0 / most) << "the oldest gave way";
}

TEST(HeadlessSound, FileSoundLastsAsLongAsItsWaveFile) {
  // The process number keeps test runs that go on at the same time out of each other's directory.
  auto dir = std::filesystem::temp_directory_path() / ("sound_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "sounds");
  writeWav((dir / "sounds/door.wav").string(), 8000, 500);
  auto lib = soundLibrary(rt::Json::parse(R"({"SE_door": {"file": "sounds/door.wav"},
                                              "SE_told": {"file": "sounds/door.wav", "ms": 100},
                                              "SE_gone": {"file": "sounds/none.wav"}})"));
  // The file names in the recipes are relative to this directory, so it has to be set before
  // anything is played.
  lib.assetsDir = dir.string();
  rt::HeadlessSound s(&lib);
  // 500 ms at 24 frames a second is exactly 12 ticks. The second sound uses the same file but
  // gives 100 ms itself, hence 3, and the missing file is over after one tick.
  EXPECT_EQ(ticksToEnd(s, s.play("SE_door")), 12);
  EXPECT_EQ(ticksToEnd(s, s.play("SE_told")), 3) << "a given length wins";
  EXPECT_EQ(ticksToEnd(s, s.play("SE_gone")), 1);
  // The checks above are all EXPECT, which do not leave the test on failure, so the directory is
  // removed even then.
  std::filesystem::remove_all(dir);
}

}  // namespace
