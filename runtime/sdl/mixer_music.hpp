// Music on SDL2_mixer's music stream: MIDI files played through FluidSynth with a General MIDI SoundFont.
#pragma once
#include <future>
#include <map>
#include <string>
#include <vector>

#include "rt/sound.hpp"

typedef struct _Mix_Music Mix_Music;

namespace rt {

class MixerMusic {
 public:
  /// The SoundFont named to the mixer: $SDL_SOUNDFONTS when set, else Debian's General MIDI one.
  static std::string soundFonts();
  static bool isMusicFile(const std::string& path);

  MixerMusic() = default;
  ~MixerMusic() { release(); }
  MixerMusic(const MixerMusic&) = delete;
  MixerMusic& operator=(const MixerMusic&) = delete;

  /// Starts reading `path` on a thread of its own (the SoundFont takes a while); if it cannot be played,
  /// the recipe's fallback is synthesised there instead, at `rate`.
  void load(const std::string& asset, const std::string& path, const Json& recipe, int rate);

  /// An asset whose load failed: one notice said, its fallback samples (empty: silence) for a chunk.
  struct Fallback {
    std::string asset;
    std::vector<short> mono;
  };
  /// Takes in every finished load, waiting first for `waitFor` when it is still loading.
  std::vector<Fallback> settle(const std::string& waitFor = "");

  bool has(const std::string& asset) const { return pieces_.count(asset) > 0; }
  /// Plays a settled piece, repeating `loops` more times (9999: endlessly), in place of the one playing.
  /// Gives the play's generation, 0 when it cannot play.
  unsigned play(const std::string& asset, double startMs, int loops, double volume);
  /// Stops the play of that generation; an older one's stop does nothing.
  void stop(unsigned generation);
  void stopAll();
  bool playing(unsigned generation) const;
  /// The piece playing now, or empty.
  std::string playingAsset() const;
  void setVolume(double volume);
  /// Waits for the loads and frees every piece; the mixer must still be open.
  void release();

 private:
  struct Loaded {
    Mix_Music* music = nullptr;
    std::string why;  // why it cannot be played
    std::vector<short> fallback;
  };
  struct Piece {
    std::string path;
    std::future<Loaded> loading;  // valid until settled
    Mix_Music* music = nullptr;
  };
  static Loaded read(std::string path, std::string fonts, Json fallback, int rate);
  static bool finished(Piece& p, bool wait);

  std::map<std::string, Piece> pieces_;
  std::string playing_;
  unsigned generation_ = 0;
  bool fontsNamed_ = false;
};

}  // namespace rt
