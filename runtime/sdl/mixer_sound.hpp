// Sound on SDL2_mixer: every sound of the library made into a chunk at load, generation-checked channels;
// MIDI files play on the mixer's music stream.
#pragma once
#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "mixer_music.hpp"
#include "rt/sound.hpp"

struct Mix_Chunk;

namespace rt {

class MixerSound : public SoundSystem {
 public:
  static constexpr int CHANNELS = 64;
  static constexpr int MUSIC_SLOT = CHANNELS;  // the channel slot that stands for the music stream
  static constexpr int RATE = 44100;

  /// Opens the audio device and loads every sound of `lib`; null after one message when there is no
  /// device (the caller then keeps the headless recorder). One mixer is open at a time.
  static std::unique_ptr<SoundSystem> tryOpen(const ArtLibrary& lib);
  ~MixerSound() override;
  MixerSound(const MixerSound&) = delete;
  MixerSound& operator=(const MixerSound&) = delete;

  Channel play(const std::string& asset, double startMs = 0, int loops = 0) override;
  void stop(Channel c) override;
  void stopAll() override;
  bool playing(Channel c) const override;
  void setVolume(double v) override;
  double volume() const override { return volume_; }
  /// Frees the position views of plays that have ended.
  void tick() override;

 private:
  struct Sound {
    Mix_Chunk* chunk = nullptr;
    std::vector<short> pcm;  // the samples a synthesised chunk points into
  };
  // A play starts and finishes once each; the audio thread counts the finishes, so busy is their difference.
  struct Slot {
    unsigned generation = 0;
    unsigned started = 0;
    std::atomic<unsigned> finished{0};
    Mix_Chunk* view = nullptr;  // a chunk starting part-way into a sound, owned by this slot
    std::string asset;
    unsigned long long order = 0;
    bool busy() const { return started != finished.load(); }
  };

  MixerSound(int rate, int channels);
  void load(const ArtLibrary& lib);
  void loadFile(const std::string& name, const Json& file, const std::string& assetsDir);
  void loadRecipe(const std::string& name, const Json& recipe);
  void loadSamples(const std::string& name, const std::vector<short>& mono);
  void settleMusic(const std::string& waitFor = "");
  Channel playMusic(const std::string& asset, double startMs, int loops);
  Mix_Chunk* chunkFrom(const Sound& s, double startMs, Mix_Chunk*& view) const;
  int startOn(Mix_Chunk* chunk, int loops);
  void releaseView(Slot& s);
  static void onFinished(int channel);

  int rate_, deviceChannels_;
  std::map<std::string, Sound> sounds_;
  MixerMusic music_;
  std::array<Slot, CHANNELS> slots_;
  double volume_ = 1;
  unsigned long long nextOrder_ = 0;
  std::set<std::string> reported_;
  static std::atomic<MixerSound*> open_;
};

}  // namespace rt
