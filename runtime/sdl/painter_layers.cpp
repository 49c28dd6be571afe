// Layers: a container whose contents stayed the same is drawn from one picture of them. A picture that
// starts the frame's painting holds the background too and is copied without blending; one whose
// object moves or scales (a zoom) is drawn with the object's own matrix, from a picture at full size.
#include <cmath>

#include "painter.hpp"

namespace rt::gfx {
namespace {

constexpr double kMinLayerPixels = 96.0 * 96.0;

bool axisAligned(const Matrix& m) { return std::abs(m.b) < 1e-9 && std::abs(m.c) < 1e-9 && m.a > 0 && m.d > 0; }

bool sameMatrix(const Matrix& x, const Matrix& y) {
  auto eq = [](double p, double q) { return std::abs(p - q) < 1e-6; };
  return eq(x.a, y.a) && eq(x.b, y.b) && eq(x.c, y.c) && eq(x.d, y.d) && eq(x.tx, y.tx) && eq(x.ty, y.ty);
}

bool unscaled(const Matrix& k) { return std::abs(k.a - 1) < 1e-6 && std::abs(k.d - 1) < 1e-6 && std::abs(k.b) < 1e-9 && std::abs(k.c) < 1e-9; }

// A shrunken object's picture is drawn at full size, so it stays sharp as the object grows back.
Matrix fullSize(const Matrix& parent, const DisplayObject& o) {
  return parent * Matrix::compose(o.x(), o.y(), std::max(1.0, o.scaleX()), std::max(1.0, o.scaleY()), o.rotation());
}

// Can the picture be drawn at matrix m? Shrinking and moving it are fine; growing it would blur it.
bool fits(const Layer& l, const Matrix& m, bool backdrop) {
  if (l.backdrop) return backdrop && sameMatrix(l.built, m);
  Matrix k = m * l.built.inverted();
  if (l.cut) return sameMatrix(k, Matrix{});
  return axisAligned(k) && k.a <= 1 + 1e-6 && k.d <= 1 + 1e-6;
}

// The opaque middle of a picture: the run of fully opaque rows through its centre, each cut to the
// opaque span round the centre column, narrowed while it stays most of the centre row's span.
SDL_Rect opaqueMiddle(const std::vector<Uint32>& px, int w, int h) {
  // Software blending leaves a covered pixel a shade short of opaque, which nobody could see.
  auto solid = [&](int x, int y) { return (px[static_cast<size_t>(y) * w + x] >> 24) >= 0xf0; };
  auto span = [&](int y, int& l, int& r) {
    l = r = w / 2;
    if (!solid(l, y)) return false;
    while (l > 0 && solid(l - 1, y)) --l;
    while (r + 1 < w && solid(r + 1, y)) ++r;
    return true;
  };
  int l0, r0;
  if (w < 32 || h < 32 || !span(h / 2, l0, r0)) return {0, 0, 0, 0};
  int l = l0, r = r0, top = h / 2, bottom = h / 2, minW = (r0 - l0 + 1) * 9 / 10;
  for (int dir : {-1, 1})
    for (int y = h / 2 + dir; y >= 0 && y < h; y += dir) {
      int a, b;
      if (!span(y, a, b) || std::min(r, b) - std::max(l, a) + 1 < minW) break;
      l = std::max(l, a), r = std::min(r, b);
      (dir < 0 ? top : bottom) = y;
    }
  return {l, top, r - l + 1, bottom - top + 1};
}

}  // namespace

bool Painter::drawAsLayer(Container& c, const Matrix& parent, const Matrix& m, double alpha) {
  DrawNote& note = c.drawNote;
  bool backdrop = alpha >= 0.999 && walk_.covered.intersected(note.box).empty();
  Layer* l = layers_.find(&c);
  bool moving = note.movedFrame == stats_.framesDrawn;
  // At full size again, a picture drawn elsewhere would sit a fraction of a pixel off: draw afresh.
  bool stale = l && (l->content != note.content || (!sameMatrix(l->built, m) && unscaled(m * l->built.inverted())));
  if (stale) layers_.drop(&c), l = nullptr;
  if (!(l && fits(*l, m, backdrop))) {
    SDL_Rect seen = overlapOf(coverOf(note.box), damageBox_);
    bool mostlyDrawn = static_cast<double>(seen.w) * seen.h * 2 >= note.box.width * note.box.height;
    if (!note.still || note.box.width * note.box.height < kMinLayerPixels || !(moving || mostlyDrawn)) return false;
    if (!buildLayer(c, parent, m, backdrop)) return false;
    l = layers_.find(&c);
  }
  walk_.covered = walk_.covered.united(note.box);
  l->lastUsed = stats_.framesDrawn;
  drawLayer(*l, m, alpha);
  return true;
}

bool Painter::buildLayer(Container& c, const Matrix& parent, const Matrix& m, bool backdrop) {
  Matrix built = backdrop ? m : fullSize(parent, c);
  Rect onTarget = (built * m.inverted()).applyBounds(c.drawNote.box);
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(r_, &w, &h);
  // A moving picture may come on screen as it shrinks: keep what lies a half screen round it.
  SDL_Rect reach = backdrop ? SDL_Rect{0, 0, w, h} : SDL_Rect{-w / 2, -h / 2, 2 * w, 2 * h};
  SDL_Rect whole = coverOf(onTarget), rect = overlapOf(whole, reach);
  if (rect.w <= 0 || rect.h <= 0) return false;
  SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, rect.w, rect.h);
  if (!t) return false;
  Layer l{c.weak_from_this(), t, rect, built, c.drawNote.content, backdrop, backdrop, !SDL_RectEquals(&whole, &rect)};
  std::vector<Uint32> px;
  Matrix shift{1, 0, 0, 1, -static_cast<double>(rect.x), -static_cast<double>(rect.y)};
  drawOffscreen([&] {
    if (backdrop) fillBackdrop(rect);
    else SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE), SDL_SetRenderDrawColor(r_, 0, 0, 0, 0), SDL_RenderClear(r_);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    walk_ = Walk{shift * built * m.inverted() * screenBase(), {{0, 0, rect.w, rect.h}}, false, {}, false};
    applyClip();
    drawChildren(c, shift * built, 1.0);
    flushMesh();
    if (!backdrop) readBack(l, px);
  }, t);
  if (!px.empty()) {
    SDL_DestroyTexture(t);  // before the pictures made from its pixels: a screenful less at the peak
    l.texture = nullptr;
    settle(l, px);
    if (!l.texture) return false;
  }
  SDL_SetTextureScaleMode(l.texture, software_ ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
  layers_.put(&c, l, stats_.framesDrawn);
  return true;
}

// Drawing into a clear picture darkens its smoothed edges (blending mixes in the clear black): the
// colours it holds are premultiplied by alpha. Read back (the current target), they are divided out
// into a picture that blends true, and its opaque middle is kept apart without alpha.
void Painter::readBack(const Layer& l, std::vector<Uint32>& px) {
  int w = l.rect.w, h = l.rect.h;
  px.assign(static_cast<size_t>(w) * h, 0);
  if (SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4) != 0) px.clear();
}

void Painter::settle(Layer& l, std::vector<Uint32>& px) {
  int w = l.rect.w, h = l.rect.h;
  for (Uint32& p : px) {
    Uint32 a = p >> 24;
    if (a == 0 || a == 0xff) continue;
    auto un = [a](Uint32 c) { return std::min<Uint32>(255, (c * 255 + a / 2) / a); };
    p = (a << 24) | (un((p >> 16) & 0xff) << 16) | (un((p >> 8) & 0xff) << 8) | un(p & 0xff);
  }
  SDL_Texture* fixed = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!fixed || SDL_UpdateTexture(fixed, nullptr, px.data(), w * 4) != 0) {
    if (fixed) SDL_DestroyTexture(fixed);
    return;
  }
  l.texture = fixed;
  SDL_Rect c = opaqueMiddle(px, w, h);
  if (!software_ || static_cast<double>(c.w) * c.h * 4 < static_cast<double>(w) * h) return;  // a small middle is not worth it
  l.core = SDL_CreateTexture(r_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, c.w, c.h);
  if (l.core && SDL_UpdateTexture(l.core, nullptr, &px[static_cast<size_t>(c.y) * w + c.x], w * 4) == 0) l.coreRect = c;
  else if (l.core) SDL_DestroyTexture(l.core), l.core = nullptr;
}

// The background as the frame draws it, into a picture whose corner sits at `area`'s on the target.
void Painter::fillBackdrop(const SDL_Rect& area) {
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, kBandColour.r, kBandColour.g, kBandColour.b, 255);
  SDL_RenderClear(r_);
  SDL_Rect g = overlapOf(gameArea(), area);
  if (g.w <= 0 || g.h <= 0) return;
  SDL_Rect local{g.x - area.x, g.y - area.y, g.w, g.h};
  SDL_SetRenderDrawColor(r_, kGameAreaColour.r, kGameAreaColour.g, kGameAreaColour.b, 255);
  SDL_RenderFillRect(r_, &local);
}

// Copies the picture to where the object's matrix puts it now. With an opaque middle, the middle goes
// the fast way (scaled first without blending, then faded) and only the rim round it blends as it is.
void Painter::drawLayer(const Layer& l, const Matrix& m, double alpha) {
  flushMesh();
  Matrix k = m * l.built.inverted();
  auto am = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  auto edgeX = [&](int x) { return static_cast<int>(std::lround(k.a * (l.rect.x + x) + k.tx)); };
  auto edgeY = [&](int y) { return static_cast<int>(std::lround(k.d * (l.rect.y + y) + k.ty)); };
  auto piece = [&](SDL_Texture* t, SDL_Rect from, SDL_Rect src, bool blend) {
    SDL_Rect to{edgeX(from.x), edgeY(from.y), edgeX(from.x + from.w) - edgeX(from.x), edgeY(from.y + from.h) - edgeY(from.y)};
    if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
    SDL_SetTextureBlendMode(t, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(t, am);
    SDL_RenderCopy(r_, t, &src, &to);
  };
  const SDL_Rect& c = l.coreRect;
  if (!l.core) return piece(l.texture, {0, 0, l.rect.w, l.rect.h}, {0, 0, l.rect.w, l.rect.h}, !(l.opaque && am == 255));
  SDL_Rect rim[4] = {{0, 0, l.rect.w, c.y}, {0, c.y + c.h, l.rect.w, l.rect.h - c.y - c.h}, {0, c.y, c.x, c.h}, {c.x + c.w, c.y, l.rect.w - c.x - c.w, c.h}};
  for (const SDL_Rect& r : rim) piece(l.texture, r, r, true);
  SDL_Rect to{edgeX(c.x), edgeY(c.y), edgeX(c.x + c.w) - edgeX(c.x), edgeY(c.y + c.h) - edgeY(c.y)};
  SDL_Texture* src = l.core;
  SDL_Rect from{0, 0, c.w, c.h};
  if ((to.w != c.w || to.h != c.h) && to.w > 0 && to.h > 0) {
    if (SDL_Texture* s = layers_.scratch(r_, to.w, to.h)) {
      SDL_Rect into{0, 0, to.w, to.h};
      SDL_SetTextureBlendMode(l.core, SDL_BLENDMODE_NONE);
      SDL_SetTextureAlphaMod(l.core, 255);
      drawOffscreen([&] { SDL_RenderCopy(r_, l.core, nullptr, &into); }, s);
      src = s, from = into;
    }
  }
  SDL_SetTextureBlendMode(src, am == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(src, am);
  SDL_RenderCopy(r_, src, &from, &to);
}

}  // namespace rt::gfx
