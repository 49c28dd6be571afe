// The layer cache: one picture per still container, within a byte budget, oldest first out.
#include "layer_cache.hpp"

#include "shape_cache.hpp"

namespace rt::gfx {
namespace {

// Keeps textures keyed by object address and owns them until they are replaced, evicted or the
// cache dies. put adds a layer's size to bytes_ and release subtracts it again, so a stored
// layer's pictures and rect sizes must stay unchanged between the two.
constexpr size_t kBudget = 30u << 20;  // about four phone screens of layers

size_t bytesOf(const Layer& l) {
  return (l.texture ? pictureBytes(l.rect.w, l.rect.h) : 0) + (l.core ? pictureBytes(l.coreRect.w, l.coreRect.h) : 0);
}

}  // namespace

LayerCache::~LayerCache() {
  for (auto& [o, l] : layers_) release(l);
  if (scratch_) SDL_DestroyTexture(scratch_);
}

void LayerCache::release(Layer& l) {
  // Must come before the pointers are cleared, as bytesOf counts only textures that are set.
  bytes_ -= bytesOf(l);
  if (l.texture) SDL_DestroyTexture(l.texture);
  if (l.core) SDL_DestroyTexture(l.core);
  l.texture = l.core = nullptr;
}

// Leaves lastUsed alone, so a caller that draws the layer has to update it.
Layer* LayerCache::find(const DisplayObject* o) {
  auto it = layers_.find(o);
  if (it == layers_.end()) return nullptr;
  if (it->second.owner.expired()) {  // a new object at a dead one's address
    release(it->second);
    layers_.erase(it);
    return nullptr;
  }
  return &it->second;
}

Layer& LayerCache::put(const DisplayObject* o, Layer l, long long frame) {
  // Frees the old layer first, so its bytes don't push others out.
  drop(o);
  size_t add = bytesOf(l);
  while (bytes_ + add > kBudget) {
    auto oldest = layers_.end();
    for (auto it = layers_.begin(); it != layers_.end(); ++it)
      if (it->second.lastUsed < frame && (oldest == layers_.end() || it->second.lastUsed < oldest->second.lastUsed)) oldest = it;
    // Layers used in this frame are spared, so the total may exceed the budget.
    if (oldest == layers_.end()) break;
    release(oldest->second);
    layers_.erase(oldest);
  }
  l.lastUsed = frame;
  bytes_ += add;
  ++built_;
  return layers_[o] = l;
}

void LayerCache::drop(const DisplayObject* o) {
  auto it = layers_.find(o);
  if (it == layers_.end()) return;
  release(it->second);
  layers_.erase(it);
}

SDL_Texture* LayerCache::scratch(SDL_Renderer* r, int w, int h) {
  if (scratch_ && w <= scratchW_ && h <= scratchH_) return scratch_;
  if (scratch_) SDL_DestroyTexture(scratch_);
  // Each side only grows: 100x50, then a request for 40x80, gives 100x80.
  scratchW_ = std::max(w, scratchW_), scratchH_ = std::max(h, scratchH_);
  scratch_ = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET, scratchW_, scratchH_);
  return scratch_;
}

void LayerCache::evict(long long before) {
  for (auto it = layers_.begin(); it != layers_.end();) {
    // A layer last used exactly at `before` stays.
    if (it->second.lastUsed >= before && !it->second.owner.expired()) {
      ++it;
      continue;
    }
    release(it->second);
    it = layers_.erase(it);
  }
}

}  // namespace rt::gfx
