// The room music through the mixer's own path: its MIDI file decoded by FluidSynth with the SoundFont into
// SDL's disk audio driver, its handles and volume, and the synthesised stand-in when it cannot be played.
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "../../runtime/sdl/mixer_sound.hpp"
#include "library.hpp"

using rt::Channel;
using rt::MixerSound;
using rt::SoundRecord;

namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    const char* was = std::getenv(name);
    // Unset and set to empty are different states: had_ tells them apart, so the destructor unsets
    // only a variable that was not there.
    had_ = was != nullptr;
    if (had_) was_ = was;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() { had_ ? setenv(name_, was_.c_str(), 1) : unsetenv(name_); }

 private:
  // Kept as a pointer, not copied, so the name must outlive the object; the tests pass literals.
  const char* name_;
  bool had_ = false;
  std::string was_;
};

// One directory per process, made again if an earlier test removed it; an empty name gives the
// directory itself.
fs::path scratch(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("music_test_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  return dir / name;
}

// Level in dBFS of the last `seconds` of 16-bit stereo at 44100 Hz: root mean square and peak.
std::pair<double, double> tailLevels(const fs::path& raw, double seconds) {
  std::ifstream in(raw, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
  // Two channels, so one second is 44100 * 2 = 88200 samples; a shorter file is taken whole
  // instead of reading before its start.
  size_t samples = bytes.size() / 2, take = std::min(samples, size_t(seconds * MixerSound::RATE * 2));
  const auto* s = reinterpret_cast<const short*>(bytes.data()) + (samples - take);
  double sum = 0, peak = 0;
  for (size_t i = 0; i < take; ++i) {
    sum += double(s[i]) * s[i];
    peak = std::max(peak, std::abs(double(s[i])));
  }
  // Levels under 1 count as 1: digital silence gives about -90 dB, not the logarithm of 0.
  auto db = [](double v) { return 20 * std::log10(std::max(v, 1.0) / 32767); };
  return {db(std::sqrt(sum / std::max<size_t>(take, 1))), db(peak)};
}

TEST(MixerMusic, RoomMusicDecodesToSoundThroughTheDiskDriver) {
  fs::path out = scratch("out.raw");
  // Set before the mixer opens, since SDL reads both when it opens the audio device.
  ScopedEnv driver("SDL_AUDIODRIVER", "disk"), file("SDL_DISKAUDIOFILE", out.string());
  auto lib = gameSounds();
  auto sys = MixerSound::tryOpen(lib);
  ASSERT_TRUE(sys);
  Channel music = sys->play("BGM_play01", 0, 9999);
  ASSERT_EQ(music.slot, MixerSound::MUSIC_SLOT) << "played as MIDI, not as its stand-in";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));  // the disk driver writes in real time
  EXPECT_TRUE(sys->playing(music));
  // Closes the device so that the raw file is complete before its last second is measured.
  sys.reset();
  auto [rms, peak] = tailLevels(out, 1.0);
  EXPECT_GT(rms, -45) << "the music's first second is heard";
  EXPECT_LT(peak, -1) << "and does not clip";
  fs::remove_all(out.parent_path());
}

TEST(MixerMusic, NewPlayReplacesTheOldOneWhoseHandleThenStopsNothing) {
  ScopedEnv driver("SDL_AUDIODRIVER", "dummy");
  rt::SoundSystem::keepLog(true);
  auto lib = gameSounds();
  auto sys = MixerSound::tryOpen(lib);
  ASSERT_TRUE(sys);
  Channel first = sys->play("BGM_play01", 0, 9999);
  Channel second = sys->play("BGM_play01", 0, 9999);
  ASSERT_TRUE(second);
  EXPECT_FALSE(sys->playing(first));
  sys->stop(first);
  EXPECT_TRUE(sys->playing(second));
  const auto& log = sys->log();
  // Play, Stop, Play: stopping the stale handle above added nothing.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[1].kind, SoundRecord::Stop) << "the replaced play is logged as stopped";
  sys->setVolume(0.5);
  EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2) << "one volume over music and effects";
  sys->stopAll();
  EXPECT_FALSE(sys->playing(second));
  EXPECT_FALSE(Mix_PlayingMusic());
}

// A damaged MIDI file would load, then fail and say so again at every loop of the play.
TEST(MixerMusic, UnplayableMusicFallsBackAfterOneNotice) {
  fs::path dir = scratch("");
  // The temporary stream closes at the end of the statement, so the file is written out before a
  // mixer reads it.
  std::ofstream(dir / "garbage.mid") << "not a MIDI file";
  std::ifstream whole(ER_SOURCE_DIR "/assets/music/BGM_play01.mid", std::ios::binary);
  std::string midi{std::istreambuf_iterator<char>(whole), {}};
  // Half of the real file keeps its valid header, so only the missing track data can give it away.
  std::ofstream(dir / "cut.mid", std::ios::binary) << midi.substr(0, midi.size() / 2);
  // Throws if the target is already there, so the directory must not hold an earlier copy.
  fs::copy_file(ER_SOURCE_DIR "/assets/music/BGM_play01.mid", dir / "good.mid");
  // Copied out into fallback, as the temporary library ends with this statement.
  rt::Json fallback = gameSounds().sound("BGM_play01")->recipe["fallback"];
  std::string debianFont = rt::MixerMusic::soundFonts();
  struct Case {
    const char* name;
    std::string soundFonts;
    rt::Json recipe;
    const char* says;
  } cases[] = {
      {"no SoundFont", "/no/such/font.sf2", {{"file", "good.mid"}, {"fallback", fallback}},
       "(no General MIDI SoundFont at /no/such/font.sf2); the synthesised loop plays instead"},
      {"not a MIDI file", debianFont, {{"file", "garbage.mid"}}, "(not a MIDI file); it is silent"},
      {"a file cut short", debianFont, {{"file", "cut.mid"}, {"fallback", fallback}}, "(the MIDI file is cut short)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The system opened below is destroyed before these are, so it closes while its own driver and
    // SoundFont are still set.
    ScopedEnv driver("SDL_AUDIODRIVER", "dummy"), fonts("SDL_SOUNDFONTS", c.soundFonts);
    auto lib = soundLibrary({{"BGM_x", c.recipe}});
    lib.assetsDir = dir.string();
    // Capturing starts before the open, so a notice given at the opening, at the tick or at either
    // play counts toward the one allowed.
    testing::internal::CaptureStderr();
    auto sys = MixerSound::tryOpen(lib);
    ASSERT_TRUE(sys);
    Channel once = sys->play("BGM_x", 0, 9999);
    sys->tick();
    // A second play of the same asset must still get a channel, but without a second notice.
    Channel twice = sys->play("BGM_x", 0, 9999);
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(once && twice);
    EXPECT_LT(twice.slot, MixerSound::CHANNELS) << "a mixer channel plays the stand-in";
    EXPECT_TRUE(sys->playing(twice));
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find(c.says), std::string::npos) << said;
  }
  fs::remove_all(dir);
}

}  // namespace
