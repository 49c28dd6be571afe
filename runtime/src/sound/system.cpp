// The process's sound system: the installed backend, or a headless recorder until one is installed.
#include "rt/sound.hpp"

namespace rt {
namespace {

std::unique_ptr<SoundSystem>& installed() {
  static std::unique_ptr<SoundSystem> system;
  return system;
}

}  // namespace

SoundSystem& SoundSystem::instance() {
  auto& s = installed();
  if (!s) s = std::make_unique<HeadlessSound>();
  return *s;
}

void SoundSystem::install(std::unique_ptr<SoundSystem> s) { installed() = std::move(s); }

namespace {
bool keepingLog = false;
}  // namespace

void SoundSystem::keepLog(bool on) { keepingLog = on; }

void SoundSystem::note(SoundRecord r) {
  if (keepingLog) log_.add(std::move(r));
}

}  // namespace rt
