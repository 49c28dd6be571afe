// The deferred backend: channels of its own over a headless recorder, moved to the real backend on attach.
#include "rt/sound.hpp"

namespace rt {

// Gives callers channel ids of its own and maps each to the backend's inner channel, so a channel
// handed out before attach() still works after the sounds move to the real backend. Until then the
// headless recorder keeps the time, which tells attach() which plays are still running.
DeferredSound::DeferredSound(const ArtLibrary* lib) : waiting_(std::make_unique<HeadlessSound>(lib)) {}

void DeferredSound::attach(std::unique_ptr<SoundSystem> real) {
  if (!real) return;
  real->setVolume(waiting_->volume());
  for (auto it = plays_.begin(); it != plays_.end();) {
    Play& p = it->second;
    // A play that has already run out is dropped here, not started late.
    if (!waiting_->playing(p.inner)) {
      it = plays_.erase(it);
      continue;
    }
    p.inner = real->play(p.asset, p.startMs, p.loops);  // a frame or two late: heard from its start
    ++it;
  }
  waiting_->stopAll();
  real_ = std::move(real);
}

Channel DeferredSound::play(const std::string& asset, double startMs, int loops) {
  Channel inner = current().play(asset, startMs, loops);
  if (!inner) return {};
  // The id alone finds the play, so the generation is a constant 1.
  int id = next_++;
  plays_[id] = Play{inner, asset, startMs, loops};
  return Channel{id, 1};
}

void DeferredSound::stop(Channel c) {
  auto it = plays_.find(c.slot);
  if (it == plays_.end()) return;
  current().stop(it->second.inner);
  plays_.erase(it);
}

void DeferredSound::stopAll() {
  current().stopAll();
  plays_.clear();
}

bool DeferredSound::playing(Channel c) const {
  auto it = plays_.find(c.slot);
  return it != plays_.end() && current().playing(it->second.inner);
}

void DeferredSound::setVolume(double v) { current().setVolume(v); }
double DeferredSound::volume() const { return current().volume(); }

void DeferredSound::tick() {
  current().tick();
  // Forgets ended plays, so the map does not grow with each sound.
  for (auto it = plays_.begin(); it != plays_.end();) it = current().playing(it->second.inner) ? std::next(it) : plays_.erase(it);
}

}  // namespace rt
