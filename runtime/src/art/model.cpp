// Look-ups on the loaded art model.
#include "rt/art.hpp"

namespace rt {

// Finds the label in force at frame f: the one with the highest frame not after f. With labels at
// 1 and 10, frame 7 gives the one at 1. The result is empty if no label has started yet.
std::string SymbolDef::labelAt(int f) const {
  std::string best;
  int bestFrame = 0;
  for (const auto& [label, frame] : labels) {
    if (frame <= f && frame > bestFrame) {
      best = label;
      bestFrame = frame;
    }
  }
  return best;
}

int SymbolDef::frameOf(const std::string& label) const {
  auto it = labels.find(label);
  // 0 means "no such label"; it cannot clash with a real frame, as the loader accepts labels from
  // frame 1 on.
  return it == labels.end() ? 0 : it->second;
}

bool SymbolDef::stopsAt(int f) const {
  for (int s : stops)
    if (s == f) return true;
  return false;
}

const SymbolDef* ArtLibrary::symbol(const std::string& name) const {
  auto it = symbols_.find(name);
  // A miss may trigger a deferred load, so even this const look-up can do loading work. The map is
  // searched again after it, because the first iterator still says "not found".
  if (it == symbols_.end() && loadDeferred(name)) it = symbols_.find(name);
  return it == symbols_.end() ? nullptr : &it->second;
}

const BitmapDef* ArtLibrary::bitmap(const std::string& name) const {
  auto it = bitmaps_.find(name);
  if (it == bitmaps_.end() && loadDeferred(name)) it = bitmaps_.find(name);
  return it == bitmaps_.end() ? nullptr : &it->second;
}

// Sounds have no deferred load; a miss is final.
const SoundDef* ArtLibrary::sound(const std::string& name) const {
  auto it = sounds_.find(name);
  return it == sounds_.end() ? nullptr : &it->second;
}

}  // namespace rt
