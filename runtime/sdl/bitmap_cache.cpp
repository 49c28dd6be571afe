// Image-file and symbol-frame bitmaps as cached textures.
#include "bitmap_cache.hpp"

#include <cstdio>

#include <SDL_image.h>

namespace rt::gfx {

// Builds textures for library bitmaps on first request and keeps them by name until they go
// unused. A lookup either refreshes the entry's frame stamp or builds the texture from an image
// file or through the painter callback. Failed names are remembered, so later lookups return null
// without another try. Eviction compares the stamps with a frame limit.
BitmapCache::BitmapCache(SDL_Renderer* r, const ArtLibrary& lib, SymbolPainter painter)
    : r_(r), lib_(lib), painter_(std::move(painter)) {}

// The renderer must still exist here: SDL_DestroyRenderer frees its own textures, which would
// leave these pointers dangling.
BitmapCache::~BitmapCache() {
  for (auto& [n, e] : cache_)
    if (e.texture) SDL_DestroyTexture(e.texture);
}

SDL_Texture* BitmapCache::get(const std::string& name, long long frame) {
  auto it = cache_.find(name);
  if (it == cache_.end()) {
    // A name in progress means the painter, while drawing this bitmap's symbol, asked for the same
    // bitmap; null ends that recursion without marking it failed.
    if (failed_.count(name) || inProgress_.count(name)) return nullptr;
    const BitmapDef* def = lib_.bitmap(name);
    if (!def) {
      problem(name, "no such bitmap in the art");
      return nullptr;
    }
    SDL_Texture* t = make(*def);
    if (!t) return nullptr;
    it = cache_.emplace(name, Entry{t, frame}).first;
  }
  it->second.lastUsed = frame;
  return it->second.texture;
}

SDL_Texture* BitmapCache::make(const BitmapDef& def) {
  SDL_Texture* t = nullptr;
  // A file wins when both sources are set; a symbol without a painter ends in the last branch.
  if (!def.file.empty()) {
    t = loadFile(def);
  } else if (!def.symbol.empty() && painter_) {
    inProgress_.insert(def.name);
    t = painter_(def);
    inProgress_.erase(def.name);
    if (!t) problem(def.name, "cannot render symbol " + def.symbol + " to a bitmap");
  } else {
    problem(def.name, "neither a file nor a symbol");
  }
  if (t) ++rasterised_;
  return t;
}

SDL_Texture* BitmapCache::loadFile(const BitmapDef& def) {
  std::string path = lib_.assetsDir.empty() ? def.file : lib_.assetsDir + "/" + def.file;
  SDL_Surface* s = IMG_Load(path.c_str());
  if (!s) {
    problem(def.name, "cannot read " + path + ": " + IMG_GetError());
    return nullptr;
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(r_, s);
  // The texture holds its own copy of the pixels.
  SDL_FreeSurface(s);
  if (!t) {
    problem(def.name, std::string("cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

// Each renderer skips a broken bitmap from then on; the process says so once (every shot has a renderer).
void BitmapCache::problem(const std::string& name, const std::string& msg) {
  static std::set<std::string> reported;
  failed_.insert(name);
  // failed_ belongs to this cache but reported to the process, so a second cache failing on the
  // same name stays silent.
  if (reported.insert(name).second) std::fprintf(stderr, "eighteen-rooms: bitmap %s: %s\n", name.c_str(), msg.c_str());
}

void BitmapCache::evict(long long before) {
  for (auto it = cache_.begin(); it != cache_.end();) {
    // With before = 10, an entry last used in frame 9 goes and one used in frame 10 stays.
    // Pointers from get() to evicted textures become invalid; the next get() rebuilds them.
    if (it->second.lastUsed >= before) {
      ++it;
      continue;
    }
    SDL_DestroyTexture(it->second.texture);
    it = cache_.erase(it);
  }
}

}  // namespace rt::gfx
