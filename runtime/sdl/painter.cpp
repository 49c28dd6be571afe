// The frame: letterbox bands, the game area, and the walk down the display tree with transforms, alpha,
// hidden subtrees and rectangular masks; plus the off-screen pass for symbol-frame bitmaps.
#include "painter.hpp"

#include <cmath>
#include <cstdio>

namespace rt::gfx {
namespace {

constexpr long long kEvictAfterFrames = 240;  // pictures not drawn for this many frames are let go

// The object's matrix up to its top-most ancestor (the space a walk's base starts from).
Matrix chainOf(const DisplayObject& o) {
  Matrix m = o.localMatrix();
  for (const DisplayObject* p = o.parent(); p; p = p->parent()) m = p->localMatrix() * m;
  return m;
}

SDL_Rect pixelRect(const Rect& r) {
  int l = static_cast<int>(std::lround(r.x)), t = static_cast<int>(std::lround(r.y));
  int rr = static_cast<int>(std::lround(r.x + r.width)), b = static_cast<int>(std::lround(r.y + r.height));
  return {l, t, std::max(0, rr - l), std::max(0, b - t)};
}

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
  return out;
}

}  // namespace

SDL_Color sdlColour(Colour c, double alpha) {
  double a = (c & 0xff) * std::clamp(alpha, 0.0, 1.0);
  return {static_cast<Uint8>(c >> 24), static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8),
          static_cast<Uint8>(std::lround(a))};
}

Painter::Painter(Stage& stage, SDL_Renderer* r)
    : stage_(stage), r_(r), text_(r), bitmaps_(r, stage.library(), [this](const BitmapDef& d) { return paintSymbol(d); }) {}

void Painter::frame() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r_, &w, &h);
  double s = stage_.screenScale();
  Point off = stage_.screenOffset();
  SDL_Rect game = intersect(pixelRect({off.x, off.y, stage_.gameWidth() * s, stage_.gameHeight() * s}), {0, 0, w, h});
  drawBackground(w, h, game);
  ++stats_.framesDrawn;
  if (DisplayObject* root = stage_.root(); root && game.w > 0 && game.h > 0) {
    Matrix base{s, 0, 0, s, off.x, off.y};
    // Off-stage content shows in the bands, as show-all scaling does (the header fills the band above).
    drawTree(*root, base, {0, 0, w, h});
  }
  flushMesh();
  SDL_RenderSetClipRect(r_, nullptr);
  stats_.textsRasterised = text_.rasterised();
  stats_.bitmapsRasterised = bitmaps_.rasterised();
  if (stats_.framesDrawn % 32 == 0) {
    text_.evict(stats_.framesDrawn - kEvictAfterFrames);
    bitmaps_.evict(stats_.framesDrawn - kEvictAfterFrames);
  }
}

// One fill per pixel: the bands round the game area, then the game area itself.
void Painter::drawBackground(int w, int h, SDL_Rect g) {
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, kBandColour.r, kBandColour.g, kBandColour.b, 255);
  SDL_Rect bands[4] = {{0, 0, w, g.y}, {0, g.y + g.h, w, h - g.y - g.h}, {0, g.y, g.x, g.h}, {g.x + g.w, g.y, w - g.x - g.w, g.h}};
  for (const SDL_Rect& b : bands)
    if (b.w > 0 && b.h > 0) SDL_RenderFillRect(r_, &b);
  SDL_SetRenderDrawColor(r_, kGameAreaColour.r, kGameAreaColour.g, kGameAreaColour.b, 255);
  if (g.w > 0 && g.h > 0) SDL_RenderFillRect(r_, &g);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

void Painter::drawTree(DisplayObject& top, const Matrix& base, SDL_Rect clip) {
  walk_ = Walk{base, {clip}};
  applyClip();
  drawNode(top, base, 1.0);
}

void Painter::drawNode(DisplayObject& o, const Matrix& parent, double alpha) {
  if (!o.visible() || o.isMask()) return;  // a mask only clips; it is never drawn
  double a = alpha * o.alpha();
  if (a <= 0.002) return;
  Matrix m = parent * o.localMatrix();
  const DisplayObject* mask = o.mask();
  if (mask && !pushMask(*mask)) return;
  drawLeaf(o, m, a);
  if (Container* c = o.asContainer()) {
    for (const ObjectPtr& k : c->children())  // drawing runs no game code, so the list holds still
      if (k) drawNode(*k, m, a);
  }
  if (mask) popMask();
}

// Clips to the mask's bounds on the target, inside any outer clip; false when nothing is left to draw.
bool Painter::pushMask(const DisplayObject& mask) {
  Rect onTarget = (walk_.base * chainOf(mask)).applyBounds(mask.localBounds());
  SDL_Rect r = intersect(walk_.clips.back(), pixelRect(onTarget));
  if (r.w <= 0 || r.h <= 0) return false;
  walk_.clips.push_back(r);
  applyClip();
  return true;
}

void Painter::popMask() {
  walk_.clips.pop_back();
  applyClip();
}

void Painter::applyClip() {
  flushMesh();
  SDL_RenderSetClipRect(r_, &walk_.clips.back());
}

// Builds the symbol at its frame off the display and draws it scaled to fit a w x h target texture.
SDL_Texture* Painter::paintSymbol(const BitmapDef& def) {
  if (def.w <= 0 || def.h <= 0) return nullptr;
  ObjectPtr inst = frameInstance(def);
  if (!inst) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, def.w, def.h);
  if (!t) return nullptr;
  Matrix fit = fitInto(inst->localBounds(), def.w, def.h) * inst->localMatrix().inverted();
  drawOffscreen(*inst, fit, t, def.w, def.h);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  return t;
}

ObjectPtr Painter::frameInstance(const BitmapDef& def) {
  try {
    ObjectPtr inst = stage_.factory().make(def.symbol);
    if (Clip* c = inst ? inst->asClip() : nullptr) c->gotoAndStop(def.frame);
    return inst;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "eighteen-rooms: bitmap %s: %s\n", def.name.c_str(), e.what());
    return nullptr;
  }
}

// Scales content bounds to fit w x h, keeping their shape, centred.
Matrix Painter::fitInto(Rect b, int w, int h) {
  if (b.empty()) return {};
  double s = std::min(w / b.width, h / b.height);
  return {s, 0, 0, s, (w - b.width * s) / 2 - b.x * s, (h - b.height * s) / 2 - b.y * s};
}

// Draws a tree into a cleared target texture, then puts the frame's own walk back as it was.
void Painter::drawOffscreen(DisplayObject& top, const Matrix& base, SDL_Texture* target, int w, int h) {
  flushMesh();
  SDL_Texture* before = SDL_GetRenderTarget(r_);
  Walk saved = walk_;
  SDL_SetRenderTarget(r_, target);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
  SDL_RenderClear(r_);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  drawTree(top, base, {0, 0, w, h});
  flushMesh();
  SDL_SetRenderTarget(r_, before);
  walk_ = saved;
  if (!walk_.clips.empty()) applyClip();
}

}  // namespace rt::gfx
