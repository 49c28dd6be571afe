// Music on SDL2_mixer's music stream. Reading a MIDI file loads the whole SoundFont, so each piece is read
// on a thread of its own from the start, and the runtime thread only takes the result when it needs it.
#include "mixer_music.hpp"

#include <SDL_mixer.h>
#include <SDL_thread.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>

namespace rt {
namespace {

constexpr const char* DEBIAN_GM_SOUNDFONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int ENDLESS_LOOPS = 9999;

// The mixer reads a list of SoundFonts split by ':' and needs one of them to be there.
bool anySoundFont(const std::string& fonts) {
  std::istringstream in(fonts);
  std::error_code ec;
  for (std::string path; std::getline(in, path, ':');)
    if (!path.empty() && std::filesystem::is_regular_file(path, ec)) return true;
  return false;
}

uint32_t bigEndian(const std::string& b, size_t at, int bytes) {
  uint32_t v = 0;
  for (int i = 0; i < bytes; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

// The chunks of a Standard MIDI File: a header, then as many tracks as it says, each inside the file.
// FluidSynth takes any file at load and then fails at every loop of the play, saying so each time.
std::string midiFault(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "it cannot be read";
  std::string b{std::istreambuf_iterator<char>(in), {}};
  if (b.size() < 14 || b.compare(0, 4, "MThd") != 0 || bigEndian(b, 4, 4) != 6) return "not a MIDI file";
  size_t at = 14;
  for (uint32_t tracks = bigEndian(b, 10, 2); tracks > 0; --tracks) {
    if (at + 8 > b.size() || b.compare(at, 4, "MTrk") != 0) return "a MIDI track is missing";
    at += 8 + size_t(bigEndian(b, at + 4, 4));
  }
  return at <= b.size() ? "" : "the MIDI file is cut short";
}

// SDL frees a thread's own state (its error text) only for threads it started, so loads run on one of
// those rather than on std::async's. Without a thread, the load runs here.
template <class F>
std::future<std::invoke_result_t<F>> onSdlThread(F work) {
  using Task = std::packaged_task<std::invoke_result_t<F>()>;
  auto* task = new Task(std::move(work));
  auto done = task->get_future();
  auto run = [](void* t) {
    std::unique_ptr<Task> own(static_cast<Task*>(t));
    (*own)();
    return 0;
  };
  if (SDL_Thread* th = SDL_CreateThread(run, "music", task)) SDL_DetachThread(th);
  else run(task);
  return done;
}

}  // namespace

std::string MixerMusic::soundFonts() {
  const char* env = std::getenv("SDL_SOUNDFONTS");
  return env && *env ? env : DEBIAN_GM_SOUNDFONT;
}

bool MixerMusic::isMusicFile(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".mid" || ext == ".midi";
}

// Runs on a loading thread: it touches nothing but its own arguments and the new piece. The mixer's
// decoders start up on their first read, so two reads never run at once.
MixerMusic::Loaded MixerMusic::read(std::string path, std::string fonts, Json fallback, int rate) {
  static std::mutex reading;
  std::lock_guard<std::mutex> one(reading);
  Loaded out;
  out.why = anySoundFont(fonts) ? midiFault(path) : "no General MIDI SoundFont at " + fonts;
  if (out.why.empty() && !(out.music = Mix_LoadMUS(path.c_str())))
    out.why = Mix_GetError();  // SDL keeps the error of each thread apart
  if (!out.music && !fallback.is_null()) out.fallback = synthesise(fallback, rate);
  return out;
}

void MixerMusic::load(const std::string& asset, const std::string& path, const Json& recipe, int rate) {
  if (!fontsNamed_) Mix_SetSoundFonts(soundFonts().c_str());  // before any read, on this thread
  fontsNamed_ = true;
  Piece& p = pieces_[asset];
  p.path = path;
  p.loading = onSdlThread([=, fallback = recipe.value("fallback", Json())] {
    return read(path, soundFonts(), fallback, rate);
  });
}

bool MixerMusic::finished(Piece& p, bool wait) {
  if (!p.loading.valid()) return false;
  if (wait) p.loading.wait();
  return p.loading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::vector<MixerMusic::Fallback> MixerMusic::settle(const std::string& waitFor) {
  std::vector<Fallback> out;
  for (auto it = pieces_.begin(); it != pieces_.end();) {
    if (!finished(it->second, it->first == waitFor)) {
      ++it;
      continue;
    }
    Loaded l = it->second.loading.get();
    if ((it->second.music = l.music)) {
      ++it;
      continue;
    }
    std::cerr << "sound: \"" << it->first << "\": cannot play \"" << it->second.path << "\" (" << l.why << "); "
              << (l.fallback.empty() ? "it is silent\n" : "the synthesised loop plays instead\n");
    out.push_back({it->first, std::move(l.fallback)});
    it = pieces_.erase(it);
  }
  return out;
}

unsigned MixerMusic::play(const std::string& asset, double startMs, int loops, double volume) {
  auto it = pieces_.find(asset);
  if (it == pieces_.end() || !it->second.music) return 0;
  setVolume(volume);
  // The mixer counts plays, not repeats: 0 and 1 both play once, -1 forever.
  if (Mix_PlayMusic(it->second.music, loops >= ENDLESS_LOOPS ? -1 : std::max(loops, 0) + 1) != 0) return 0;
  if (startMs > 0) Mix_SetMusicPosition(startMs / 1000.0);  // MIDI may not seek; then it starts at 0
  playing_ = asset;
  return ++generation_;
}

void MixerMusic::stop(unsigned generation) {
  if (playing(generation)) stopAll();
}

void MixerMusic::stopAll() {
  Mix_HaltMusic();
  playing_.clear();
}

bool MixerMusic::playing(unsigned generation) const {
  return generation != 0 && generation == generation_ && !playing_.empty() && Mix_PlayingMusic();
}

std::string MixerMusic::playingAsset() const { return Mix_PlayingMusic() ? playing_ : ""; }

void MixerMusic::setVolume(double volume) {
  Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

void MixerMusic::release() {
  for (auto& [asset, p] : pieces_)
    if (p.loading.valid()) p.music = p.loading.get().music;
  Mix_HaltMusic();
  for (auto& [asset, p] : pieces_)
    if (p.music) Mix_FreeMusic(p.music);
  pieces_.clear();
  playing_.clear();
}

}  // namespace rt
