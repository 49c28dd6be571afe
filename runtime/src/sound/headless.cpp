// The headless backend: plays nothing, runs each play's time down on the frame clock and, when asked,
// records everything.
#include <algorithm>
#include <fstream>
#include <iostream>

#include "recipe.hpp"
#include "rt/sound.hpp"

namespace rt {
namespace {

constexpr double FRAME_MS = 1000.0 / 24;
constexpr int ENDLESS_LOOPS = 9999;

unsigned le32(const char* p) {
  const auto* u = reinterpret_cast<const unsigned char*>(p);
  return u[0] | u[1] << 8 | u[2] << 16 | unsigned(u[3]) << 24;
}

// A RIFF WAVE file's length from its header; 0 when it cannot be read.
double wavLengthMs(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char head[12];
  if (!in.read(head, 12) || std::string(head, 4) != "RIFF" || std::string(head + 8, 4) != "WAVE") return 0;
  unsigned byteRate = 0;
  while (in.read(head, 8)) {
    std::string id(head, 4);
    unsigned size = le32(head + 4);
    if (id == "data") return byteRate ? size * 1000.0 / byteRate : 0;
    std::streamoff skip = size + (size & 1);
    if (id == "fmt " && size >= 12) {
      if (!in.read(head, 12)) return 0;
      byteRate = le32(head + 8);
      skip -= 12;
    }
    in.seekg(skip, std::ios::cur);
  }
  return 0;
}

void reportOnce(std::set<std::string>& seen, const std::string& asset, const std::string& what) {
  if (seen.insert(asset).second) std::cerr << "sound: \"" << asset << "\": " << what << "\n";
}

}  // namespace

HeadlessSound::HeadlessSound(const ArtLibrary* lib, int slots) : lib_(lib), slots_(std::max(slots, 1)) {}

// Without a library every asset plays, for one frame; with one, unknown assets do not play at all.
bool HeadlessSound::lengthOf(const std::string& asset, double& ms) {
  ms = 0;
  if (!lib_) return true;
  const SoundDef* def = lib_->sound(asset);
  if (!def) {
    reportOnce(reported_, asset, "no such sound asset; not played");
    return false;
  }
  std::string problem;
  auto r = recipe::parse(def->recipe, problem);
  if (!r) {
    reportOnce(reported_, asset, problem + "; it plays as silence");
    return true;
  }
  ms = r->lengthMs;
  if (!r->file.empty() && !def->recipe.contains("ms"))
    ms = wavLengthMs(lib_->assetsDir.empty() ? r->file : lib_->assetsDir + "/" + r->file);
  return true;
}

// The first free slot, or the oldest play's slot, stopped.
size_t HeadlessSound::freeSlot() {
  auto it = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.busy; });
  if (it != slots_.end()) return it - slots_.begin();
  it = std::min_element(slots_.begin(), slots_.end(),
                        [](const Slot& a, const Slot& b) { return a.order < b.order; });
  it->busy = false;
  note({SoundRecord::Stop, it->asset, volume_, 0, 0});
  return it - slots_.begin();
}

Channel HeadlessSound::play(const std::string& asset, double startMs, int loops) {
  double ms = 0;
  if (!lengthOf(asset, ms)) return {};
  size_t i = freeSlot();
  Slot& s = slots_[i];
  ++s.generation;
  s.busy = true;
  s.asset = asset;
  s.order = nextOrder_++;
  // Every repeat starts again from startMs, as the mixer's loops of a chunk view do.
  s.remainingMs =
      loops >= ENDLESS_LOOPS ? -1 : std::max(0.0, ms - std::max(0.0, startMs)) * (std::max(loops, 0) + 1);
  note({SoundRecord::Play, asset, volume_, startMs, loops});
  return {static_cast<int>(i), s.generation};
}

void HeadlessSound::stop(Channel c) {
  if (!playing(c)) return;
  slots_[c.slot].busy = false;
  note({SoundRecord::Stop, slots_[c.slot].asset, volume_, 0, 0});
}

void HeadlessSound::stopAll() {
  for (Slot& s : slots_) s.busy = false;
  note({SoundRecord::StopAll, "", volume_, 0, 0});
}

bool HeadlessSound::playing(Channel c) const {
  return c.slot >= 0 && c.slot < static_cast<int>(slots_.size()) && slots_[c.slot].busy &&
         slots_[c.slot].generation == c.generation;
}

void HeadlessSound::setVolume(double v) {
  volume_ = v >= 0 ? std::min(v, 1.0) : 0;  // NaN counts as silence
  note({SoundRecord::Volume, "", volume_, 0, 0});
}

void HeadlessSound::tick() {
  for (Slot& s : slots_) {
    if (!s.busy || s.remainingMs < 0) continue;
    s.remainingMs -= FRAME_MS;
    if (s.remainingMs <= 1e-9) s.busy = false;  // a length of whole frames ends on its last frame
  }
}

}  // namespace rt
