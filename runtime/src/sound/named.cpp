// Named channels: one play per name for each owner, the log of started names and the live owners' plays.
#include <algorithm>
#include <utility>

#include "rt/sound.hpp"

namespace rt {
namespace {

std::vector<NamedSounds*>& liveOwners() {
  static std::vector<NamedSounds*> owners;
  return owners;
}

KeptRecord<std::string>& startedLog() {
  static KeptRecord<std::string> log;
  return log;
}

bool keepingStarted = false;

unsigned long long nextStart = 0;  // orders the plays of all owners

using Started = std::vector<std::pair<unsigned long long, std::string>>;

std::vector<std::string> inStartOrder(Started live) {
  std::sort(live.begin(), live.end());
  std::vector<std::string> out;
  for (auto& [order, name] : live) out.push_back(std::move(name));
  return out;
}

}  // namespace

NamedSounds::NamedSounds() { liveOwners().push_back(this); }

// Plays still running are left to end on their own: a room's effects outlive its body.
NamedSounds::~NamedSounds() { std::erase(liveOwners(), this); }

Channel NamedSounds::play(const std::string& name, const std::string& asset, double startMs, int loops) {
  stop(name);
  Channel c = SoundSystem::instance().play(asset, startMs, loops);
  if (!c) return c;  // no channel: nothing is kept, so the next play has nothing to stop
  channels_[name] = c;
  order_[name] = nextStart++;
  if (keepingStarted) startedLog().add(name);
  return c;
}

void NamedSounds::stop(const std::string& name) {
  auto it = channels_.find(name);
  if (it == channels_.end()) return;
  SoundSystem::instance().stop(it->second);
  channels_.erase(it);
  order_.erase(name);
}

void NamedSounds::stopAll() {
  for (const auto& [name, c] : channels_) SoundSystem::instance().stop(c);
  channels_.clear();
  order_.clear();
}

bool NamedSounds::playing(const std::string& name) const {
  auto it = channels_.find(name);
  return it != channels_.end() && SoundSystem::instance().playing(it->second);
}

std::vector<std::string> NamedSounds::playingNames() const {
  Started live;
  for (const auto& [name, c] : channels_)
    if (SoundSystem::instance().playing(c)) live.emplace_back(order_.at(name), name);
  return inStartOrder(std::move(live));
}

void NamedSounds::keepStarted(bool on) { keepingStarted = on; }

std::vector<std::string> NamedSounds::takeStarted() { return startedLog().take(); }

// Every owner's playing names, in the order they started.
std::vector<std::string> NamedSounds::allPlaying() {
  Started live;
  for (const NamedSounds* owner : liveOwners())
    for (auto& name : owner->playingNames()) live.emplace_back(owner->order_.at(name), std::move(name));
  return inStartOrder(std::move(live));
}

}  // namespace rt
