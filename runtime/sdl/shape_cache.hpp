// Pictures of shapes as textures, keyed by what the shape is and how it lies on the target (scale,
// rotation and sub-pixel offset), so a still shape is rasterised once and then only copied.
#pragma once
#include <cstddef>
#include <unordered_map>

#include <SDL.h>

namespace rt::gfx {

struct ShapeKey {
  unsigned long long shape = 0;  // content hash of the shape's definition
  long long a = 0, b = 0, c = 0, d = 0;  // the matrix's linear part, quantised
  int fx = 0, fy = 0;                    // sub-pixel offset, in quarters of a pixel
  bool operator==(const ShapeKey& o) const {
    return shape == o.shape && a == o.a && b == o.b && c == o.c && d == o.d && fx == o.fx && fy == o.fy;
  }
};

struct ShapeKeyHash {
  size_t operator()(const ShapeKey& k) const;
};

struct ShapePicture {
  SDL_Texture* texture = nullptr;  // null: the shape leaves no pixels
  int ox = 0, oy = 0, w = 0, h = 0;  // the picture's place relative to the whole-pixel part of the offset
  SDL_Rect solid{0, 0, 0, 0};        // a part of the picture known to be opaque (copied without blending)
  long long lastUsed = 0;
};

class ShapeCache {
 public:
  ShapeCache() = default;
  ~ShapeCache();
  ShapeCache(const ShapeCache&) = delete;
  ShapeCache& operator=(const ShapeCache&) = delete;

  ShapePicture* find(const ShapeKey& k, long long frame);
  /// Keeps a new picture, letting the least recently drawn go when over budget.
  ShapePicture& put(const ShapeKey& k, ShapePicture p, long long frame);
  /// Lets pictures go that were not drawn since `before`.
  void evict(long long before);
  size_t bytes() const { return bytes_; }
  long long rasterised() const { return rasterised_; }

 private:
  void shrinkTo(size_t budget, long long frame);
  std::unordered_map<ShapeKey, ShapePicture, ShapeKeyHash> pics_;
  size_t bytes_ = 0;
  long long rasterised_ = 0;
};

/// Bytes of a w x h picture.
inline size_t pictureBytes(int w, int h) { return static_cast<size_t>(w) * static_cast<size_t>(h) * 4; }

}  // namespace rt::gfx
