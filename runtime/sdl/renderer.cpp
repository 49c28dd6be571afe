// rt::Renderer: draws only when the stage changed (cached: only where), keeping the last frame; and
// headless screenshots through a software renderer.
#include "rt/render.hpp"

#include <cstdio>

#include <SDL.h>
#include <SDL_image.h>

#include "painter.hpp"
#include "png_file.hpp"

namespace rt {

// A software renderer keeps its surface between frames; a GPU's back buffer is lost at each present, so
// there the frame is kept in a texture and copied out.
struct Renderer::Impl {
  Impl(Stage& s, SDL_Renderer* r, RenderMode m) : stage(s), sdl(r), cached(m == RenderMode::Cached), painter(s, r, cached) {
    SDL_RendererInfo info{};
    keepsFrame = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  }
  ~Impl() {
    if (kept) SDL_DestroyTexture(kept);
  }
  bool drawChanged(bool everything);
  void present();

  Stage& stage;
  SDL_Renderer* sdl;
  bool cached;
  gfx::Painter painter;
  bool keepsFrame = true;
  SDL_Texture* kept = nullptr;
  int keptW = 0, keptH = 0;
  unsigned long long lastRevision = 0;
  int lastW = -1, lastH = -1;
  bool dirty = true;
};

bool Renderer::Impl::drawChanged(bool everything) {
  if (keepsFrame) return painter.changedFrame(everything);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl, &w, &h);
  if (!kept || w != keptW || h != keptH) {
    if (kept) SDL_DestroyTexture(kept);
    kept = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    keptW = w, keptH = h, everything = true;
    if (!kept) return painter.changedFrame(true);
  }
  SDL_SetRenderTarget(sdl, kept);
  bool drew = painter.changedFrame(everything);
  SDL_SetRenderTarget(sdl, nullptr);
  return drew;
}

void Renderer::Impl::present() {
  if (!keepsFrame && kept) {
    SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_NONE);
    SDL_RenderCopy(sdl, kept, nullptr, nullptr);
  }
  SDL_RenderPresent(sdl);
}

Renderer::Renderer(Stage& stage, SDL_Renderer* sdl, RenderMode mode) : impl_(std::make_unique<Impl>(stage, sdl, mode)) {}
Renderer::~Renderer() = default;

bool Renderer::renderIfChanged() {
  Impl& i = *impl_;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(i.sdl, &w, &h);
  bool resized = w != i.lastW || h != i.lastH;
  if (!i.dirty && !resized && i.stage.revision() == i.lastRevision) return false;
  i.lastW = w, i.lastH = h;
  bool drew = true;
  if (i.cached) drew = i.drawChanged(i.dirty || resized);
  else i.painter.frame();
  // Taken after drawing: building symbol-frame bitmaps off the display must not ask for another frame.
  i.lastRevision = i.stage.revision();
  i.dirty = false;
  if (drew) i.present();
  return drew;
}

void Renderer::render() {
  Impl& i = *impl_;
  SDL_GetRendererOutputSize(i.sdl, &i.lastW, &i.lastH);
  if (i.cached) i.drawChanged(true);
  else i.painter.frame();
  i.lastRevision = i.stage.revision();
  i.dirty = false;
  i.present();
}

void Renderer::draw() {
  SDL_GetRendererOutputSize(impl_->sdl, &impl_->lastW, &impl_->lastH);
  impl_->painter.frame();
  impl_->lastRevision = impl_->stage.revision();
  impl_->dirty = false;
}

void Renderer::invalidate() { impl_->dirty = true; }
const RenderStats& Renderer::stats() const { return impl_->painter.stats(); }
bool Renderer::hasFont() const { return impl_->painter.hasFont(); }

SDL_Surface* renderToSurface(Stage& stage, int w, int h, RenderMode mode) {
  if (w <= 0 || h <= 0) return nullptr;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* sr = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!sr) {
    std::fprintf(stderr, "eighteen-rooms: cannot draw off screen: %s\n", SDL_GetError());
    if (surface) SDL_FreeSurface(surface);
    return nullptr;
  }
  int oldW = stage.fullScreenWidth(), oldH = stage.fullScreenHeight();
  bool other = oldW != w || oldH != h;  // the mapping follows the stage's screen, so borrow this size
  if (other) stage.setScreenSize(w, h);
  {
    Renderer r(stage, sr, mode);
    r.draw();
    SDL_RenderFlush(sr);
  }
  SDL_DestroyRenderer(sr);
  if (other) stage.setScreenSize(oldW, oldH);
  return surface;
}

bool savePng(Stage& stage, const std::string& path, int w, int h) {
  SDL_Surface* s = renderToSurface(stage, w, h);
  if (!s) return false;
  std::string why;
  bool ok = gfx::writePngFile(s, path, why);
  if (!ok) std::fprintf(stderr, "eighteen-rooms: cannot write %s: %s\n", path.c_str(), why.c_str());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace rt
