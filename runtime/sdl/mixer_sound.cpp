// Sound on SDL2_mixer. The mixer's finished callback runs on the audio thread and only counts finishes;
// everything else (chunks, views, generations, the log) belongs to the runtime thread.
#include "mixer_sound.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "../src/sound/recipe.hpp"

namespace rt {

std::atomic<MixerSound*> MixerSound::open_{nullptr};

namespace {

constexpr int ENDLESS_LOOPS = 9999;

std::unique_ptr<SoundSystem> noDevice(const std::string& why) {
  std::cerr << "sound: " << why << "; sounds are recorded, not heard\n";
  return nullptr;
}

int mixVolume(double v) { return static_cast<int>(std::lround(v * MIX_MAX_VOLUME)); }

// Opens the device as 16-bit samples; empty, or why it could not, with audio shut again.
std::string openDevice(int& freq, int& channels) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return std::string("no audio: ") + SDL_GetError();
  // No changes allowed: SDL converts, so our 16-bit samples go to the device as they are.
  if (Mix_OpenAudioDevice(MixerSound::RATE, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    std::string why = std::string("no audio device: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return why;
  }
  Uint16 format = 0;
  Mix_QuerySpec(&freq, &format, &channels);
  if (format == AUDIO_S16SYS && freq > 0 && channels > 0) return "";
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return "the audio device has no 16-bit format";
}

}  // namespace

std::unique_ptr<SoundSystem> MixerSound::tryOpen(const ArtLibrary& lib) {
  if (open_.load()) return noDevice("the mixer is already open");
  int freq = 0, channels = 0;
  if (std::string why = openDevice(freq, channels); !why.empty()) return noDevice(why);
  Mix_AllocateChannels(CHANNELS);
  std::unique_ptr<MixerSound> m(new MixerSound(freq, channels));
  open_ = m.get();
  Mix_ChannelFinished(&MixerSound::onFinished);
  Mix_Volume(-1, MIX_MAX_VOLUME);
  m->load(lib);
  return m;
}

MixerSound::MixerSound(int rate, int channels) : rate_(rate), deviceChannels_(channels) {}

MixerSound::~MixerSound() {
  Mix_ChannelFinished(nullptr);
  Mix_HaltChannel(-1);
  music_.release();
  open_ = nullptr;
  for (Slot& s : slots_) releaseView(s);
  for (auto& [name, s] : sounds_) Mix_FreeChunk(s.chunk);  // a synthesised chunk does not own its samples
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixerSound::onFinished(int channel) {
  MixerSound* m = open_.load();
  if (m && channel >= 0 && channel < CHANNELS) m->slots_[channel].finished.fetch_add(1);
}

void MixerSound::load(const ArtLibrary& lib) {
  for (const auto& [name, def] : lib.sounds()) {
    std::string file = def.recipe.is_object() ? def.recipe.value("file", "") : "";
    if (MixerMusic::isMusicFile(file))
      music_.load(name, lib.assetsDir.empty() ? file : lib.assetsDir + "/" + file, def.recipe, rate_);
    else if (def.recipe.is_object() && def.recipe.contains("file"))
      loadFile(name, def.recipe["file"], lib.assetsDir);
    else
      loadRecipe(name, def.recipe);
  }
}

// The mixer reads and converts the file; one that cannot be read is said once and never plays.
void MixerSound::loadFile(const std::string& name, const Json& file, const std::string& assetsDir) {
  std::string path = file.is_string() ? file.get<std::string>() : "";
  Mix_Chunk* chunk =
      path.empty() ? nullptr : Mix_LoadWAV((assetsDir.empty() ? path : assetsDir + "/" + path).c_str());
  if (chunk) {
    sounds_[name].chunk = chunk;
    return;
  }
  std::cerr << "sound: \"" << name << "\": cannot read \"" << path << "\" (" << Mix_GetError()
            << "); not played\n";
  reported_.insert(name);  // said here, not again at every play
}

// A malformed recipe is said once and plays one silent frame, as the headless clock has it.
void MixerSound::loadRecipe(const std::string& name, const Json& recipe) {
  std::string problem = recipe::problem(recipe);
  if (!problem.empty()) std::cerr << "sound: \"" << name << "\": " << problem << "; it plays as silence\n";
  loadSamples(name, problem.empty() ? synthesise(recipe, rate_) : std::vector<short>{});
}

// Mono samples to a chunk in the device's channels; empty ones make one silent frame.
void MixerSound::loadSamples(const std::string& name, const std::vector<short>& samples) {
  static const std::vector<short> silent{0};  // a chunk needs a frame to play
  const std::vector<short>& mono = samples.empty() ? silent : samples;
  Sound& s = sounds_[name];
  s.pcm.reserve(mono.size() * deviceChannels_);
  for (short v : mono) s.pcm.insert(s.pcm.end(), deviceChannels_, v);
  s.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(s.pcm.data()),
                              static_cast<Uint32>(s.pcm.size() * sizeof(short)));
  if (!s.chunk) sounds_.erase(name);
}

// The sound's chunk, or a view of it from startMs (at least its last frame), which the caller then owns.
Mix_Chunk* MixerSound::chunkFrom(const Sound& s, double startMs, Mix_Chunk*& view) const {
  Uint32 frame = 2 * static_cast<Uint32>(deviceChannels_), frames = s.chunk->alen / frame;
  if (startMs <= 0 || frames <= 1) return s.chunk;
  Uint32 skip = static_cast<Uint32>(std::min<double>(std::llround(startMs * rate_ / 1000.0), frames - 1));
  view = Mix_QuickLoad_RAW(s.chunk->abuf + skip * frame, (frames - skip) * frame);
  return view ? view : s.chunk;
}

// A free mixer channel plays the chunk; when every channel is busy the oldest play gives way.
int MixerSound::startOn(Mix_Chunk* chunk, int loops) {
  int ch = Mix_PlayChannel(-1, chunk, loops);
  if (ch >= 0 || !std::all_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.busy(); }))
    return ch;
  auto oldest = std::min_element(slots_.begin(), slots_.end(),
                                 [](const Slot& a, const Slot& b) { return a.order < b.order; });
  Mix_HaltChannel(static_cast<int>(oldest - slots_.begin()));
  note({SoundRecord::Stop, oldest->asset, volume_, 0, 0});
  return Mix_PlayChannel(static_cast<int>(oldest - slots_.begin()), chunk, loops);
}

// A piece that could not be read plays as its fallback chunk from then on.
void MixerSound::settleMusic(const std::string& waitFor) {
  for (auto& f : music_.settle(waitFor)) loadSamples(f.asset, f.mono);
}

Channel MixerSound::playMusic(const std::string& asset, double startMs, int loops) {
  std::string was = music_.playingAsset();
  unsigned generation = music_.play(asset, startMs, loops, volume_);
  if (!generation) return {};
  if (!was.empty()) note({SoundRecord::Stop, was, volume_, 0, 0});
  note({SoundRecord::Play, asset, volume_, startMs, loops});
  return {MUSIC_SLOT, generation};
}

Channel MixerSound::play(const std::string& asset, double startMs, int loops) {
  settleMusic(asset);
  if (music_.has(asset)) return playMusic(asset, startMs, loops);
  auto it = sounds_.find(asset);
  if (it == sounds_.end()) {
    if (reported_.insert(asset).second)
      std::cerr << "sound: \"" << asset << "\": no such sound asset; not played\n";
    return {};
  }
  Mix_Chunk* view = nullptr;
  Mix_Chunk* chunk = chunkFrom(it->second, startMs, view);
  int ch = startOn(chunk, loops >= ENDLESS_LOOPS ? -1 : std::max(loops, 0));
  if (ch < 0 || ch >= CHANNELS) {
    if (ch >= CHANNELS) Mix_HaltChannel(ch);
    if (view) Mix_FreeChunk(view);
    return {};
  }
  Slot& s = slots_[ch];
  releaseView(s);  // the previous play on this channel is over, so its view is free
  s.view = view;
  ++s.generation;
  ++s.started;
  s.asset = asset;
  s.order = nextOrder_++;
  Mix_Volume(ch, mixVolume(volume_));
  note({SoundRecord::Play, asset, volume_, startMs, loops});
  return {ch, s.generation};
}

void MixerSound::stop(Channel c) {
  if (!playing(c)) return;
  if (c.slot == MUSIC_SLOT) {
    note({SoundRecord::Stop, music_.playingAsset(), volume_, 0, 0});
    return music_.stop(c.generation);
  }
  Mix_HaltChannel(c.slot);
  note({SoundRecord::Stop, slots_[c.slot].asset, volume_, 0, 0});
}

void MixerSound::stopAll() {
  Mix_HaltChannel(-1);
  music_.stopAll();
  note({SoundRecord::StopAll, "", volume_, 0, 0});
}

bool MixerSound::playing(Channel c) const {
  if (c.slot == MUSIC_SLOT) return music_.playing(c.generation);
  return c.slot >= 0 && c.slot < CHANNELS && slots_[c.slot].generation == c.generation &&
         slots_[c.slot].busy();
}

void MixerSound::setVolume(double v) {
  volume_ = v >= 0 ? std::min(v, 1.0) : 0;  // NaN counts as silence
  Mix_Volume(-1, mixVolume(volume_));
  music_.setVolume(volume_);
  note({SoundRecord::Volume, "", volume_, 0, 0});
}

void MixerSound::tick() {
  settleMusic();
  for (Slot& s : slots_)
    if (s.view && !s.busy()) releaseView(s);
}

void MixerSound::releaseView(Slot& s) {
  if (s.view) Mix_FreeChunk(s.view);
  s.view = nullptr;
}

}  // namespace rt
