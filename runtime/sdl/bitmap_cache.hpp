// Bitmap pictures by library name: image files loaded through SDL_image, or symbol frames rendered by
// the renderer into a target texture; each is made once and kept while it is drawn.
#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>

#include <SDL.h>

#include "rt/art.hpp"

namespace rt::gfx {

class BitmapCache {
 public:
  /// Renders a symbol-frame bitmap into a new texture (the renderer's off-screen pass).
  using SymbolPainter = std::function<SDL_Texture*(const BitmapDef&)>;
  BitmapCache(SDL_Renderer* r, const ArtLibrary& lib, SymbolPainter painter);
  ~BitmapCache();
  BitmapCache(const BitmapCache&) = delete;
  BitmapCache& operator=(const BitmapCache&) = delete;

  /// The texture of a library bitmap, or null (unknown name, unreadable file: reported once each).
  SDL_Texture* get(const std::string& name, long long frame);
  void evict(long long before);
  long long rasterised() const { return rasterised_; }

 private:
  SDL_Texture* make(const BitmapDef& def);
  SDL_Texture* loadFile(const BitmapDef& def);
  void problem(const std::string& name, const std::string& msg);

  struct Entry {
    SDL_Texture* texture = nullptr;
    long long lastUsed = 0;
  };
  SDL_Renderer* r_;
  const ArtLibrary& lib_;
  SymbolPainter painter_;
  std::map<std::string, Entry> cache_;
  std::set<std::string> failed_;
  std::set<std::string> inProgress_;  // a symbol bitmap that shows itself would recurse forever
  long long rasterised_ = 0;
};

}  // namespace rt::gfx
