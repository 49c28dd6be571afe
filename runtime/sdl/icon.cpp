// The window's icon: a symbol frame of the art drawn off screen into a picture of the bitmap's size.
#include <algorithm>
#include <cstdio>

#include <SDL.h>

#include "rt/render.hpp"
#include "rt/stage.hpp"
#include "rt/window.hpp"

namespace rt {
namespace {

std::shared_ptr<SDL_Surface> none(const std::string& bitmap, const char* why) {
  std::fprintf(stderr, "eighteen-rooms: no window icon from bitmap %s: %s\n", bitmap.c_str(), why);
  return nullptr;
}

// Scales the symbol's content to fit w x h, centred, as symbol-frame bitmaps are drawn.
void fit(DisplayObject& o, double w, double h) {
  Rect b = o.localBounds();
  if (b.empty()) return;
  double s = std::min(w / b.width, h / b.height);
  o.setScale(s);
  o.setPosition((w - b.width * s) / 2 - b.x * s, (h - b.height * s) / 2 - b.y * s);
}

}  // namespace

std::shared_ptr<SDL_Surface> renderIcon(const ArtLibrary& lib, const std::string& bitmap) {
  const BitmapDef* def = lib.bitmap(bitmap);
  if (!def) return none(bitmap, "no such bitmap in the art");
  if (def->symbol.empty()) return none(bitmap, "it is not drawn from a symbol");
  Stage stage(lib, def->w, def->h);
  stage.setScreenSize(def->w, def->h);
  ObjectPtr root = stage.factory().make(def->symbol);
  if (!root) return none(bitmap, "its symbol cannot be built");
  if (Clip* c = root->asClip()) c->gotoAndStop(def->frame);
  fit(*root, def->w, def->h);
  stage.setRoot(root);
  SDL_Surface* s = renderToSurface(stage, def->w, def->h);
  if (!s) return none(bitmap, "it cannot be drawn");
  return std::shared_ptr<SDL_Surface>(s, SDL_FreeSurface);
}

}  // namespace rt
