// Sound: assets by name, channels with generations, a global volume; named channels and what was heard.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "rt/art.hpp"
#include "rt/kept.hpp"

namespace rt {

/// A playing sound. The generation makes a stale handle harmless once its mixer slot is reused.
struct Channel {
  int slot = -1;
  unsigned generation = 0;
  explicit operator bool() const { return slot >= 0; }
  bool operator==(const Channel& o) const { return slot == o.slot && generation == o.generation; }
};

/// One play or stop as the backend carried it out (the headless backend records these).
struct SoundRecord {
  enum Kind { Play, Stop, StopAll, Volume } kind = Play;
  std::string asset;
  double volume = 1;
  double startMs = 0;
  int loops = 0;
};

class SoundSystem {
 public:
  virtual ~SoundSystem() = default;
  /// The process's sound system (headless until a backend is installed).
  static SoundSystem& instance();
  static void install(std::unique_ptr<SoundSystem> s);

  /// Plays an asset from startMs, repeating `loops` more times; an empty channel when it cannot play.
  virtual Channel play(const std::string& asset, double startMs = 0, int loops = 0) = 0;
  /// Stops that play; a stale or empty handle does nothing.
  virtual void stop(Channel c) = 0;
  virtual void stopAll() = 0;
  virtual bool playing(Channel c) const = 0;
  /// Global volume 0..1 over every sound, music included.
  virtual void setVolume(double v) = 0;
  virtual double volume() const = 0;
  /// Advances the backend's clock by one frame (headless: ends plays whose time is up).
  virtual void tick() {}
  /// Makes every backend record what it carries out, for a reader that asks (tests); off by default, so a
  /// long session in the window keeps nothing. Switching it off drops nothing already recorded.
  static void keepLog(bool on);
  /// What was carried out while the log was kept, the newest KeptRecord::kMost entries.
  const std::deque<SoundRecord>& log() const { return log_.items(); }

 protected:
  void note(SoundRecord r);

 private:
  KeptRecord<SoundRecord> log_;
};

/// Length in milliseconds of a sound recipe (0 when unknown).
double recipeLengthMs(const Json& recipe);

/// Synthesises a recipe to 16-bit mono samples at `rate` Hz. Malformed recipes give silence.
std::vector<short> synthesise(const Json& recipe, int rate);

/// Plays nothing but runs each sound for its length; frames advance its clock.
class HeadlessSound : public SoundSystem {
 public:
  explicit HeadlessSound(const ArtLibrary* lib = nullptr, int slots = 32);
  Channel play(const std::string& asset, double startMs = 0, int loops = 0) override;
  void stop(Channel c) override;
  void stopAll() override;
  bool playing(Channel c) const override;
  void setVolume(double v) override;
  double volume() const override { return volume_; }
  void tick() override;

 private:
  struct Slot {
    unsigned generation = 0;
    bool busy = false;
    double remainingMs = 0;  // < 0: endless
    std::string asset;
    unsigned long long order = 0;  // when it started, to steal the oldest
  };
  const ArtLibrary* lib_;
  std::vector<Slot> slots_;
  double volume_ = 1;
  unsigned long long nextOrder_ = 0;
  std::set<std::string> reported_;  // assets already reported as unknown or malformed
  bool lengthOf(const std::string& asset, double& ms);
  size_t freeSlot();
};

/// One channel per name for one owner: a new play of a name stops its previous play.
/// Every start is logged under the owner's name for it (what the driver's `sounds` query reads).
class NamedSounds {
 public:
  NamedSounds();
  ~NamedSounds();
  NamedSounds(const NamedSounds&) = delete;
  NamedSounds& operator=(const NamedSounds&) = delete;
  /// Plays `asset` as `name`, stopping the previous play of that name. Returns the channel.
  Channel play(const std::string& name, const std::string& asset, double startMs = 0, int loops = 0);
  void stop(const std::string& name);
  void stopAll();
  bool playing(const std::string& name) const;
  std::vector<std::string> playingNames() const;

  /// Makes every start be recorded for takeStarted (the driver's `sounds` query asks); off by default.
  static void keepStarted(bool on);
  /// Names started since the previous call while starts were kept, in order, across every owner (the
  /// newest KeptRecord::kMost).
  static std::vector<std::string> takeStarted();
  /// Names playing now across every owner.
  static std::vector<std::string> allPlaying();

 private:
  std::map<std::string, Channel> channels_;
  std::map<std::string, unsigned long long> order_;  // start order, so listings follow time
};

}  // namespace rt
