// The shape picture cache: a hash map with a byte budget, oldest first out.
#include "shape_cache.hpp"

#include <algorithm>
#include <vector>

namespace rt::gfx {
namespace {

constexpr size_t kBudget = 24u << 20;  // about three phone screens of shape pictures

size_t mix(size_t h, unsigned long long v) { return h ^ (std::hash<unsigned long long>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)); }

}  // namespace

size_t ShapeKeyHash::operator()(const ShapeKey& k) const {
  size_t h = std::hash<unsigned long long>{}(k.shape);
  for (long long v : {k.a, k.b, k.c, k.d, static_cast<long long>(k.fx), static_cast<long long>(k.fy)}) h = mix(h, static_cast<unsigned long long>(v));
  return h;
}

ShapeCache::~ShapeCache() {
  for (auto& [k, p] : pics_)
    if (p.texture) SDL_DestroyTexture(p.texture);
}

ShapePicture* ShapeCache::find(const ShapeKey& k, long long frame) {
  auto it = pics_.find(k);
  if (it == pics_.end()) return nullptr;
  it->second.lastUsed = frame;
  return &it->second;
}

ShapePicture& ShapeCache::put(const ShapeKey& k, ShapePicture p, long long frame) {
  size_t add = pictureBytes(p.w, p.h);
  if (bytes_ + add > kBudget) shrinkTo(kBudget * 3 / 4 > add ? kBudget * 3 / 4 - add : 0, frame);
  p.lastUsed = frame;
  bytes_ += p.texture ? add : 0;
  ++rasterised_;
  return pics_[k] = p;
}

void ShapeCache::evict(long long before) {
  for (auto it = pics_.begin(); it != pics_.end();) {
    if (it->second.lastUsed >= before) {
      ++it;
      continue;
    }
    if (it->second.texture) bytes_ -= pictureBytes(it->second.w, it->second.h), SDL_DestroyTexture(it->second.texture);
    it = pics_.erase(it);
  }
}

// Drops the least recently drawn pictures (never this frame's) until the rest fit in `budget` bytes.
void ShapeCache::shrinkTo(size_t budget, long long frame) {
  std::vector<std::pair<long long, size_t>> ages;
  for (auto& [k, p] : pics_) ages.emplace_back(p.lastUsed, p.texture ? pictureBytes(p.w, p.h) : 0);
  std::sort(ages.begin(), ages.end());
  size_t kept = bytes_;
  long long cut = 0;
  for (size_t i = 0; i < ages.size() && kept > budget && ages[i].first < frame; ++i) kept -= ages[i].second, cut = ages[i].first + 1;
  evict(cut);
}

}  // namespace rt::gfx
