// rt::Renderer: draws only when the stage changed; and headless screenshots through a software renderer.
#include "rt/render.hpp"

#include <cstdio>

#include <SDL.h>
#include <SDL_image.h>

#include "painter.hpp"
#include "png_file.hpp"

namespace rt {

// Painting is gated on the stage's revision, the output size and a dirty flag: renderIfChanged
// compares them, draw repaints and records them, and render adds the present. The off-screen path
// runs draw alone on a temporary Renderer over a software surface, which savePng then encodes.
struct Renderer::Impl {
  Impl(Stage& s, SDL_Renderer* r) : stage(s), sdl(r), painter(s, r) {}
  Stage& stage;
  SDL_Renderer* sdl;
  gfx::Painter painter;
  unsigned long long lastRevision = 0;
  // No real output size is -1, so the first comparison counts as a resize.
  int lastW = -1, lastH = -1;
  bool dirty = true;
};

Renderer::Renderer(Stage& stage, SDL_Renderer* sdl) : impl_(std::make_unique<Impl>(stage, sdl)) {}
Renderer::~Renderer() = default;

bool Renderer::renderIfChanged() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(impl_->sdl, &w, &h);
  bool resized = w != impl_->lastW || h != impl_->lastH;
  if (!impl_->dirty && !resized && impl_->stage.revision() == impl_->lastRevision) return false;
  render();
  return true;
}

void Renderer::render() {
  draw();
  SDL_RenderPresent(impl_->sdl);
}

void Renderer::draw() {
  // Recorded here so that a direct render() also updates what renderIfChanged compares with.
  SDL_GetRendererOutputSize(impl_->sdl, &impl_->lastW, &impl_->lastH);
  impl_->painter.frame();
  // Taken after drawing: building symbol-frame bitmaps off the display must not ask for another frame.
  impl_->lastRevision = impl_->stage.revision();
  impl_->dirty = false;
}

void Renderer::invalidate() { impl_->dirty = true; }
const RenderStats& Renderer::stats() const { return impl_->painter.stats(); }
bool Renderer::hasFont() const { return impl_->painter.hasFont(); }

// The caller owns the returned surface and frees it with SDL_FreeSurface; null means a size of
// zero or less, or a failed setup.
SDL_Surface* renderToSurface(Stage& stage, int w, int h) {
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
    // The block ends this Renderer and its painter before sr is destroyed, as textures must not
    // outlive the SDL renderer that made them.
    Renderer r(stage, sr);
    r.draw();
    // SDL may queue draw commands; with no present here, the flush brings them into the surface.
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
