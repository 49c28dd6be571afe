// Text pictures: the Chinese font found through fontconfig, line wrapping and alignment, and a texture
// cache keyed by what the picture shows.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include <SDL.h>
#include <SDL_ttf.h>

#include "rt/art.hpp"

namespace rt::gfx {

/// A font file and face index.
struct FontFile {
  std::string path;
  int index = 0;
};

/// The font for the game's text: $ER_FONT if set, else "WenQuanYi Micro Hei", else any font with
/// Chinese characters. None when nothing fits.
std::optional<FontFile> findCjkFont();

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

  bool hasFont() const { return font_.has_value(); }
  /// The picture for k, rasterised on first use; null when there is no font.
  const TextPicture* get(const TextKey& k, long long frame);
  /// Drops pictures unused since `before`.
  void evict(long long before);
  long long rasterised() const { return rasterised_; }

 private:
  TTF_Font* font(int px, bool bold);
  TextPicture make(const TextKey& k);

  SDL_Renderer* r_;
  std::optional<FontFile> font_;
  std::map<std::pair<int, bool>, TTF_Font*> fonts_;
  std::map<TextKey, TextPicture> cache_;
  long long rasterised_ = 0;
};

}  // namespace rt::gfx
