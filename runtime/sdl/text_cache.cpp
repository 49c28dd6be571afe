// Lays text out in lines in the game's faces, aligns them within the box and caches the rasterised
// pictures as textures.
#include "text_cache.hpp"

#include <algorithm>

#include "text_layout.hpp"

namespace rt::gfx {
namespace {

int alignedX(TextAlign a, int space) {
  if (a == TextAlign::Centre) return space / 2;
  if (a == TextAlign::Right) return space;
  return 0;
}

// Each line rasterised and copied into one w x h picture, aligned within its width.
SDL_Surface* composeLines(TTF_Font* f, const TextBlock& b, int w, TextAlign a, SDL_Color fg) {
  SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, w, b.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!all) return nullptr;
  for (size_t i = 0; i < b.lines.size(); ++i) {
    const std::string& line = b.lines[i];
    SDL_Surface* s = line.empty() ? nullptr : TTF_RenderUTF8_Blended(f, line.c_str(), fg);
    if (!s) continue;
    // Each line copies its own band only (the face's margins are wider), keeping its alpha.
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    SDL_Rect from{0, std::max(0, -b.shift), s->w, b.pitch};
    SDL_Rect at{alignedX(a, w - s->w), b.pitch * static_cast<int>(i) + std::max(0, b.shift), s->w, b.pitch};
    SDL_BlitSurface(s, &from, all, &at);
    SDL_FreeSurface(s);
  }
  return all;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* r) : r_(r) {}

TextCache::~TextCache() {
  for (auto& [k, p] : cache_)
    if (p.texture) SDL_DestroyTexture(p.texture);
}

const TextPicture* TextCache::get(const TextKey& k, long long frame) {
  if (!fonts_.ok()) return nullptr;
  auto it = cache_.find(k);
  if (it == cache_.end()) {
    TextPicture p = make(k);
    if (!fonts_.ok()) return nullptr;
    it = cache_.emplace(k, p).first;
  }
  it->second.lastUsed = frame;
  return &it->second;
}

TextPicture TextCache::make(const TextKey& k) {
  TextPicture pic;
  TTF_Font* f = fonts_.get(k.px, k.bold);
  if (!f) return pic;
  TextBlock block = layOut(f, k.px, k.text, k.wrap ? k.boxPx : 0);
  pic.w = std::max(block.width, k.boxPx);
  pic.h = block.height;
  pic.offsetX = alignedX(k.align, k.boxPx - pic.w);
  ++rasterised_;
  if (block.width == 0) return pic;
  SDL_Color fg{static_cast<Uint8>(k.colour >> 24), static_cast<Uint8>(k.colour >> 16), static_cast<Uint8>(k.colour >> 8), 255};
  SDL_Surface* all = composeLines(f, block, pic.w, k.align, fg);
  if (!all) return pic;
  pic.texture = SDL_CreateTextureFromSurface(r_, all);
  SDL_FreeSurface(all);
  if (pic.texture) SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
  return pic;
}

void TextCache::evict(long long before) {
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.lastUsed >= before) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = cache_.erase(it);
  }
}

}  // namespace rt::gfx
