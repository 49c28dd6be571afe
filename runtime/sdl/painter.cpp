// The frame: letterbox bands, the game area, and the walk down the display tree with transforms, alpha,
// hidden subtrees and rectangular masks; the cached frame redraws only the changed rectangles, skipping
// subtrees outside them; plus the off-screen passes for symbol-frame bitmaps and layers.
#include "painter.hpp"

#include <cmath>
#include <cstdio>

namespace rt::gfx {
namespace {

constexpr long long kEvictAfterFrames = 240;  // pictures not drawn for this many frames are let go

SDL_Rect pixelRect(const Rect& r) {
  int l = static_cast<int>(std::lround(r.x)), t = static_cast<int>(std::lround(r.y));
  int rr = static_cast<int>(std::lround(r.x + r.width)), b = static_cast<int>(std::lround(r.y + r.height));
  return {l, t, std::max(0, rr - l), std::max(0, b - t)};
}

bool meets(const Rect& box, const SDL_Rect& clip) {
  return !box.empty() && box.x < clip.x + clip.w && box.y < clip.y + clip.h && box.x + box.width > clip.x &&
         box.y + box.height > clip.y;
}

}  // namespace

Matrix chainOf(const DisplayObject& o) {
  Matrix m = o.localMatrix();
  for (const DisplayObject* p = o.parent(); p; p = p->parent()) m = p->localMatrix() * m;
  return m;
}

SDL_Color sdlColour(Colour c, double alpha) {
  double a = (c & 0xff) * std::clamp(alpha, 0.0, 1.0);
  return {static_cast<Uint8>(c >> 24), static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8),
          static_cast<Uint8>(std::lround(a))};
}

SDL_Rect coverOf(const Rect& r) {
  int l = static_cast<int>(std::floor(r.x)), t = static_cast<int>(std::floor(r.y));
  int rr = static_cast<int>(std::ceil(r.x + r.width)), b = static_cast<int>(std::ceil(r.y + r.height));
  return {l, t, std::max(0, rr - l), std::max(0, b - t)};
}

SDL_Rect overlapOf(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{0, 0, 0, 0};
  if (!SDL_IntersectRect(&a, &b, &out)) return {a.x, a.y, 0, 0};
  return out;
}

double scaleOf(const Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

Painter::Painter(Stage& stage, SDL_Renderer* r, bool cached)
    : stage_(stage), r_(r), cached_(cached), text_(r),
      bitmaps_(r, stage.library(), [this](const BitmapDef& d) { return paintSymbol(d); }) {
  SDL_RendererInfo info{};
  software_ = SDL_GetRendererInfo(r, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

Matrix Painter::screenBase() const {
  double s = stage_.screenScale();
  Point off = stage_.screenOffset();
  return {s, 0, 0, s, off.x, off.y};
}

SDL_Rect Painter::gameArea() const {
  double s = stage_.screenScale();
  Point off = stage_.screenOffset();
  return pixelRect({off.x, off.y, stage_.gameWidth() * s, stage_.gameHeight() * s});
}

void Painter::begin() { ++stats_.framesDrawn; }

void Painter::finish() {
  flushMesh();
  SDL_RenderSetClipRect(r_, nullptr);
  stats_.textsRasterised = text_.rasterised();
  stats_.bitmapsRasterised = bitmaps_.rasterised();
  stats_.shapesRasterised = shapes_.rasterised();
  stats_.layersBuilt = layers_.built();
  stats_.cachedBytes = static_cast<long long>(shapes_.bytes() + layers_.bytes());
  if (stats_.framesDrawn % 32 == 0) {
    text_.evict(stats_.framesDrawn - kEvictAfterFrames);
    bitmaps_.evict(stats_.framesDrawn - kEvictAfterFrames);
    shapes_.evict(stats_.framesDrawn - kEvictAfterFrames);
    layers_.evict(stats_.framesDrawn - kEvictAfterFrames);
  }
}

void Painter::frame() {
  if (cached_) {
    changedFrame(true);
    return;
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r_, &w, &h);
  begin();
  drawBackground({0, 0, w, h});
  SDL_Rect game = overlapOf(gameArea(), {0, 0, w, h});
  // Off-stage content shows in the bands, as show-all scaling does (the header fills the band above).
  if (DisplayObject* root = stage_.root(); root && game.w > 0 && game.h > 0) drawTree(*root, screenBase(), {0, 0, w, h}, false);
  finish();
}

bool Painter::changedFrame(bool everything) {
  std::vector<SDL_Rect> damage = collectDamage(everything);
  if (damage.empty()) return false;
  begin();
  DisplayObject* root = stage_.root();
  for (const SDL_Rect& d : damage) {
    damageBox_ = d;
    drawBackground(d);
    if (root) drawTree(*root, screenBase(), d, true);
  }
  moved_.clear();
  finish();
  return true;
}

// One fill per pixel within the clip: the bands round the game area, then the game area itself.
void Painter::drawBackground(SDL_Rect clip) {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r_, &w, &h);
  SDL_Rect g = overlapOf(gameArea(), {0, 0, w, h});
  SDL_RenderSetClipRect(r_, &clip);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, kBandColour.r, kBandColour.g, kBandColour.b, 255);
  SDL_Rect bands[4] = {{0, 0, w, g.y}, {0, g.y + g.h, w, h - g.y - g.h}, {0, g.y, g.x, g.h}, {g.x + g.w, g.y, w - g.x - g.w, g.h}};
  for (const SDL_Rect& b : bands)
    if (SDL_Rect in = overlapOf(b, clip); in.w > 0 && in.h > 0) SDL_RenderFillRect(r_, &in);
  SDL_SetRenderDrawColor(r_, kGameAreaColour.r, kGameAreaColour.g, kGameAreaColour.b, 255);
  if (SDL_Rect in = overlapOf(g, clip); in.w > 0 && in.h > 0) SDL_RenderFillRect(r_, &in);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
}

void Painter::drawTree(DisplayObject& top, const Matrix& base, SDL_Rect clip, bool onScreen) {
  walk_ = Walk{base, {clip}, onScreen && cached_, {}, false};
  applyClip();
  drawNode(top, base, 1.0);
}

void Painter::drawNode(DisplayObject& o, const Matrix& parent, double alpha) {
  if (!o.visible() || o.isMask()) return;  // a mask only clips; it is never drawn
  double a = alpha * o.alpha();
  if (a <= 0.002) return;
  const Rect& box = o.drawNote.box;
  if (walk_.onScreen && !meets(box, walk_.clips.back())) {  // nothing of it in the rectangle being drawn
    walk_.covered = walk_.covered.united(box);
    return;
  }
  Matrix m = parent * o.localMatrix();
  const DisplayObject* mask = o.mask();
  if (mask && !pushMask(*mask)) return;
  bool wasMoving = walk_.moving;
  walk_.moving = wasMoving || (walk_.onScreen && o.drawNote.movedFrame == stats_.framesDrawn);
  Container* c = o.asContainer();
  if (!(c && walk_.onScreen && drawAsLayer(*c, parent, m, a))) {
    drawLeaf(o, m, a);
    if (c) drawChildren(*c, m, a);
    if (!c && walk_.onScreen) walk_.covered = walk_.covered.united(box);
  }
  walk_.moving = wasMoving;
  if (mask) popMask();
}

void Painter::drawChildren(Container& c, const Matrix& m, double alpha) {
  for (const ObjectPtr& k : c.children())  // drawing runs no game code, so the list holds still
    if (k) drawNode(*k, m, alpha);
}

// Clips to the mask's bounds on the target, inside any outer clip; false when nothing is left to draw.
bool Painter::pushMask(const DisplayObject& mask) {
  Rect onTarget = (walk_.base * chainOf(mask)).applyBounds(mask.localBounds());
  SDL_Rect r = overlapOf(walk_.clips.back(), pixelRect(onTarget));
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
  drawOffscreen([&] {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, 0, 0, 0, 0);
    SDL_RenderClear(r_);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    drawTree(*inst, fit, {0, 0, def.w, def.h}, false);
  }, t);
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

// Draws into a target texture, then puts the target, its clip and the walk back as they were (passes
// nest: a layer's shapes are drawn into pictures of their own).
void Painter::drawOffscreen(const std::function<void()>& draw, SDL_Texture* target) {
  flushMesh();
  SDL_Texture* before = SDL_GetRenderTarget(r_);
  SDL_Rect clip{0, 0, 0, 0};
  bool clipped = SDL_RenderIsClipEnabled(r_);
  SDL_RenderGetClipRect(r_, &clip);
  Walk saved = walk_;
  SDL_SetRenderTarget(r_, target);
  draw();
  flushMesh();
  SDL_SetRenderTarget(r_, before);
  walk_ = saved;
  SDL_RenderSetClipRect(r_, clipped ? &clip : nullptr);
}

}  // namespace rt::gfx
