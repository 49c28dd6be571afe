// Pictures of still subtrees ("layers"): a container whose contents did not change is drawn as one
// copy of its picture, whatever its own position, scale and alpha do (a zoom scales one snapshot).
#pragma once
#include <map>
#include <memory>

#include <SDL.h>

#include "rt/display.hpp"

namespace rt::gfx {

struct Layer {
  std::weak_ptr<DisplayObject> owner;
  SDL_Texture* texture = nullptr;
  SDL_Rect rect{0, 0, 0, 0};  // where the picture sat on the target when it was drawn
  Matrix built;               // the object's matrix on the target then
  unsigned long long content = 0;
  bool backdrop = false;  // also holds the background beneath it, so it is copied without blending
  bool opaque = false;    // every pixel is opaque (kept without alpha, which fades fast in software)
  bool cut = false;       // the picture was cut short, so it only fits where it was drawn
  SDL_Texture* core = nullptr;  // its opaque middle without alpha (software fades that several times faster)
  SDL_Rect coreRect{0, 0, 0, 0};  // where the middle sits in the picture
  long long lastUsed = 0;
};

class LayerCache {
 public:
  LayerCache() = default;
  ~LayerCache();
  LayerCache(const LayerCache&) = delete;
  LayerCache& operator=(const LayerCache&) = delete;

  /// The layer kept for `o`, or null.
  Layer* find(const DisplayObject* o);
  /// Keeps a layer for `o` (replacing its old one), letting the least recently drawn go when over budget.
  Layer& put(const DisplayObject* o, Layer l, long long frame);
  void drop(const DisplayObject* o);
  /// A w x h target without alpha for scaling a picture before fading it (kept between frames).
  SDL_Texture* scratch(SDL_Renderer* r, int w, int h);
  /// Lets layers go that were not drawn since `before` or whose object is gone.
  void evict(long long before);
  size_t bytes() const { return bytes_; }
  long long built() const { return built_; }

 private:
  void release(Layer& l);
  std::map<const DisplayObject*, Layer> layers_;
  SDL_Texture* scratch_ = nullptr;
  int scratchW_ = 0, scratchH_ = 0;
  size_t bytes_ = 0;
  long long built_ = 0;
};

}  // namespace rt::gfx
