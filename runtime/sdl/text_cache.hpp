// Text pictures: lines laid out in the game's faces and aligned in their box, and a texture cache keyed
// by what the picture shows.
#pragma once
#include <map>
#include <string>
#include <tuple>

#include <SDL.h>

#include "fonts.hpp"
#include "rt/art.hpp"

namespace rt::gfx {

/// Everything a text picture depends on, in screen pixels.
struct TextKey {
  std::string text;
  int px = 0;
  Colour colour = 0;
  bool bold = false;
  int boxPx = 0;  // box width: lines are aligned within it
  bool wrap = false;
  TextAlign align = TextAlign::Left;
  auto tie() const { return std::tie(text, px, colour, bold, boxPx, wrap, align); }
  bool operator<(const TextKey& o) const { return tie() < o.tie(); }
};

struct TextPicture {
  SDL_Texture* texture = nullptr;  // null for an empty text
  int w = 0, h = 0;
  int offsetX = 0;  // where the picture starts relative to the box's left edge
  long long lastUsed = 0;
};

class TextCache {
 public:
  explicit TextCache(SDL_Renderer* r);
  ~TextCache();
  TextCache(const TextCache&) = delete;
  TextCache& operator=(const TextCache&) = delete;

  bool hasFont() const { return fonts_.ok(); }
  /// The picture for k, rasterised on first use; null when there is no font.
  const TextPicture* get(const TextKey& k, long long frame);
  /// Drops pictures unused since `before`.
  void evict(long long before);
  long long rasterised() const { return rasterised_; }

 private:
  TextPicture make(const TextKey& k);

  SDL_Renderer* r_;
  FontSet fonts_;
  std::map<TextKey, TextPicture> cache_;
  long long rasterised_ = 0;
};

}  // namespace rt::gfx
