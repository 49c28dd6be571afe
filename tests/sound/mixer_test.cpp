// The SDL_mixer backend on the dummy audio driver: handles, volume, real plays ending, loading and failure.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "../../runtime/sdl/mixer_sound.hpp"
#include "library.hpp"

using rt::Channel;
using rt::MixerSound;
using rt::SoundRecord;

namespace {

class MixerSoundTest : public ::testing::Test {
 protected:
  // The last argument 0 leaves a driver already chosen in the environment alone. It runs ahead of
  // the first SetUp because the driver must be known when the mixer opens.
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
  void SetUp() override {
    sys = MixerSound::tryOpen(lib);
    // A fatal failure in SetUp keeps the test body from running, so no test dereferences a null
    // sys.
    ASSERT_TRUE(sys) << "the dummy audio driver should always open";
    rt::SoundSystem::keepLog(true);
  }
  // Waits, in real time, until the play has ended; false when it still plays after `ms`.
  bool endsWithin(Channel c, int ms) {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (sys->playing(c) && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Asks once more rather than reporting the timeout, so a play that ends during the last sleep
    // still counts as ended.
    return !sys->playing(c);
  }
  // Declared before sys and so destroyed after it: the library given to tryOpen outlives the
  // system opened on it.
  rt::ArtLibrary lib = soundLibrary(rt::Json::parse(R"({
    "SE_click": { "tones": [ { "f": 880, "ms": 100 } ] },
    "SE_long":  { "noise": { "ms": 5000 } },
    "SE_bad":   { "tones": 7 }
  })"));
  std::unique_ptr<rt::SoundSystem> sys;
};

TEST_F(MixerSoundTest, StaleHandleNeverStopsTheNewerPlayOnItsChannel) {
  Channel old = sys->play("SE_long");
  ASSERT_TRUE(old);
  sys->stop(old);
  Channel fresh = sys->play("SE_long");
  // Without the same slot the rest would prove nothing: only then could stopping the old handle
  // hit the newer play.
  ASSERT_EQ(fresh.slot, old.slot) << "the mixer reuses the freed channel";
  sys->stop(old);
  EXPECT_FALSE(sys->playing(old));
  EXPECT_TRUE(sys->playing(fresh));
  EXPECT_TRUE(Mix_Playing(fresh.slot));
  const auto& log = sys->log();
  // Play, Stop, Play: the second stop of the old handle leaves no record.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1].kind, SoundRecord::Stop);
  EXPECT_EQ(log[1].asset, "SE_long");
  EXPECT_EQ(log[2].kind, SoundRecord::Play);
}

TEST_F(MixerSoundTest, MasterVolumeReachesPlayingAndLaterChannels) {
  Channel a = sys->play("SE_long");
  sys->setVolume(0.5);
  // A volume of -1 asks for the channel's level without changing it; half of MIX_MAX_VOLUME (128)
  // is 64.
  EXPECT_EQ(Mix_Volume(a.slot, -1), MIX_MAX_VOLUME / 2);
  Channel b = sys->play("SE_long");
  EXPECT_EQ(Mix_Volume(b.slot, -1), MIX_MAX_VOLUME / 2);
  // Above the range: 3 is held to 1, so the channel gets 128.
  sys->setVolume(3);
  EXPECT_EQ(sys->volume(), 1);
  EXPECT_EQ(Mix_Volume(a.slot, -1), MIX_MAX_VOLUME);
  EXPECT_EQ(sys->log().back().kind, SoundRecord::Volume);
}

TEST_F(MixerSoundTest, PlaysEndOnTheirOwnFromTheirPosition) {
  Channel click = sys->play("SE_click");
  Channel tail = sys->play("SE_long", 4900);  // 100 ms left of 5 s
  // Looped 9999 times, 100 ms lasts about 1000 s, so this play must still run after the single
  // pass of the same sound has ended.
  Channel endless = sys->play("SE_click", 0, 9999);
  EXPECT_TRUE(endsWithin(click, 2500));
  EXPECT_TRUE(endsWithin(tail, 2500));
  EXPECT_TRUE(sys->playing(endless));
  sys->tick();  // frees the position view of the ended play
  sys->stopAll();
  EXPECT_FALSE(sys->playing(endless));
  EXPECT_EQ(sys->log().back().kind, SoundRecord::StopAll);
}

TEST_F(MixerSoundTest, FullMixerStealsTheOldestPlay) {
  std::vector<Channel> plays;
  // Each play lasts 5 s, so none should end by itself while the channels fill and the next play
  // finds none free.
  for (int i = 0; i < MixerSound::CHANNELS; ++i) plays.push_back(sys->play("SE_long"));
  Channel extra = sys->play("SE_long");
  ASSERT_TRUE(extra);
  EXPECT_EQ(extra.slot, plays.front().slot);
  EXPECT_FALSE(sys->playing(plays.front()));
  EXPECT_TRUE(sys->playing(plays[1]) && sys->playing(extra));
}

TEST_F(MixerSoundTest, UnknownAssetGivesNoChannelAndMalformedOnePlaysSilence) {
  EXPECT_FALSE(sys->play("SE_missing"));
  EXPECT_TRUE(sys->log().empty());
  // A malformed recipe still yields a valid handle, and its play has to end by itself.
  Channel bad = sys->play("SE_bad");
  EXPECT_TRUE(bad);
  EXPECT_TRUE(endsWithin(bad, 2000));
}

TEST_F(MixerSoundTest, OnlyOneMixerOpensAtATime) { EXPECT_FALSE(MixerSound::tryOpen(lib)); }

TEST(MixerSoundFile, FileSoundIsReadThroughTheMixer) {
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  auto dir = std::filesystem::temp_directory_path() / ("mixer_test_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  writeWav((dir / "door.wav").string(), 22050, 3000);
  auto lib =
      soundLibrary(rt::Json::parse(R"({"SE_door": {"file": "door.wav"}, "SE_gone": {"file": "x.wav"}})"));
  lib.assetsDir = dir.string();
  auto sys = MixerSound::tryOpen(lib);
  ASSERT_TRUE(sys);
  Channel door = sys->play("SE_door");
  EXPECT_TRUE(sys->playing(door));
  EXPECT_FALSE(sys->play("SE_gone"));
  // Closes the mixer before the files it played from are removed.
  sys.reset();
  std::filesystem::remove_all(dir);
}

TEST(MixerSoundOpen, NoAudioDeviceGivesNullAndTheRecorderStays) {
  const char* was = getenv("SDL_AUDIODRIVER");
  // Copied, because setenv may invalidate the pointer getenv returned.
  std::string saved = was ? was : "";
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  rt::ArtLibrary lib;
  EXPECT_FALSE(MixerSound::tryOpen(lib));
  was ? setenv("SDL_AUDIODRIVER", saved.c_str(), 1) : unsetenv("SDL_AUDIODRIVER");
  // A failed open must leave the installed system in place; the cast gives null if that is not a
  // HeadlessSound.
  EXPECT_NE(dynamic_cast<rt::HeadlessSound*>(&rt::SoundSystem::instance()), nullptr);
}

}  // namespace
