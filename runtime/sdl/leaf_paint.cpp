// The paint of shapes beyond a flat colour: gradient fills (by the mesh's corners, or pixel by pixel),
// soft shadows, and copying a shape's picture into place.
#include <cmath>

#include "paint.hpp"
#include "painter.hpp"

namespace rt::gfx {

// A soft shadow: the outline filled, offset, read back and blurred, in the shadow's colour.
ShapePicture Painter::makeShadow(const ShapeDef& d, const Matrix& m) {
  const Shadow& sh = *d.shadow;
  int radius = std::max(0, static_cast<int>(std::lround(sh.blur * scaleOf(m) / 2)));  // three passes reach 1.5 blur
  Matrix at = m * Matrix{1, 0, 0, 1, sh.dx, sh.dy};
  Rect box = at.applyBounds(outlineBox(d));
  ShapePicture p;
  p.ox = static_cast<int>(std::floor(box.x)) - 3 * radius - 2, p.oy = static_cast<int>(std::floor(box.y)) - 3 * radius - 2;
  p.w = static_cast<int>(std::ceil(box.x + box.width)) + 3 * radius + 2 - p.ox;
  p.h = static_cast<int>(std::ceil(box.y + box.height)) + 3 * radius + 2 - p.oy;
  if (box.empty() || static_cast<double>(p.w) * p.h > 4e6) return p;
  ShapeDef outline = d;
  outline.stroke.reset(), outline.gradient.reset(), outline.shadow.reset(), outline.fill = 0xffffffffu;
  std::vector<Uint32> px(static_cast<size_t>(p.w) * p.h);
  SDL_Texture* t = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, p.w, p.h);
  if (!t) return p;
  drawOffscreen([&] {
    clearPicture(SDL_Color{255, 255, 255, 0});
    meshShape(outline, Matrix{1, 0, 0, 1, -static_cast<double>(p.ox), -static_cast<double>(p.oy)} * at, 1.0);
    flushMesh();
    SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), p.w * 4);
  }, t);
  SDL_DestroyTexture(t);
  std::vector<Uint8> a(px.size());
  for (size_t i = 0; i < px.size(); ++i) a[i] = static_cast<Uint8>(px[i] >> 24);
  blurAlpha(a, p.w, p.h, radius);
  Uint32 rgb = sh.colour >> 8, strength = sh.colour & 0xff;
  for (size_t i = 0; i < px.size(); ++i) px[i] = ((a[i] * strength + 127) / 255) << 24 | rgb;
  p.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, p.w, p.h);
  if (p.texture) SDL_UpdateTexture(p.texture, nullptr, px.data(), p.w * 4), SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
  return p;
}

// Copies a picture made at `at.local` to where the whole-pixel part puts it, with alpha; an opaque
// middle without blending.
void Painter::copyPicture(const ShapePicture& p, const Placed& at, double alpha) {
  if (!p.texture) return;
  flushMesh();
  SDL_Rect to{static_cast<int>(at.ix) + p.ox, static_cast<int>(at.iy) + p.oy, p.w, p.h};
  auto am = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  SDL_SetTextureAlphaMod(p.texture, am);
  SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_BLEND);
  const SDL_Rect& s = p.solid;
  if (am < 255 || s.w <= 0) {
    SDL_RenderCopy(r_, p.texture, nullptr, &to);
    return;
  }
  SDL_Rect rim[4] = {{0, 0, p.w, s.y}, {0, s.y + s.h, p.w, p.h - s.y - s.h}, {0, s.y, s.x, s.h}, {s.x + s.w, s.y, p.w - s.x - s.w, s.h}};
  for (const SDL_Rect& from : rim)
    if (from.w > 0 && from.h > 0) {
      SDL_Rect part{to.x + from.x, to.y + from.y, from.w, from.h};
      SDL_RenderCopy(r_, p.texture, &from, &part);
    }
  SDL_SetTextureBlendMode(p.texture, SDL_BLENDMODE_NONE);
  SDL_Rect middle{to.x + s.x, to.y + s.y, s.w, s.h};
  SDL_RenderCopy(r_, p.texture, &s, &middle);
}

// Two stops along a line change the colour evenly with position, as a triangle blends the colours of its
// corners: such a fill is the mesh with each corner's colour, exactly.
void Painter::cornerGradient(const ShapeDef& d, const Matrix& m, const std::vector<Point>& path, double alpha, bool convex, bool fringe) {
  size_t first = mesh_.vertices.size();
  addFill(mesh_, path, SDL_Color{255, 255, 255, 255}, convex, fringe);
  Rect box = outlineBox(d);
  Matrix toUnit = Matrix{1 / std::max(1e-9, box.width), 0, 0, 1 / std::max(1e-9, box.height), -box.x / std::max(1e-9, box.width),
                         -box.y / std::max(1e-9, box.height)} * m.inverted();
  for (size_t i = first; i < mesh_.vertices.size(); ++i) {
    SDL_Vertex& v = mesh_.vertices[i];
    Point u = toUnit.apply({v.position.x, v.position.y});
    Colour c = gradientAt(*d.gradient, gradientT(*d.gradient, u.x, u.y));
    SDL_Color sc = sdlColour(c, alpha * v.color.a / 255.0);
    v.color = sc;
  }
}

// A gradient fill: the outline's coverage drawn, read back and coloured pixel by pixel, then copied in
// (below the stroke, which follows in the mesh).
void Painter::gradientFill(const ShapeDef& d, const Matrix& m, const std::vector<Point>& path, double alpha, bool convex, bool fringe) {
  if (byCorners(d)) return cornerGradient(d, m, path, alpha, convex, fringe);
  Mesh cover;
  addFill(cover, path, SDL_Color{255, 255, 255, 255}, convex, fringe);
  if (cover.empty()) return;
  float l = cover.vertices[0].position.x, t = cover.vertices[0].position.y, r = l, b = t;
  for (const SDL_Vertex& v : cover.vertices)
    l = std::min(l, v.position.x), t = std::min(t, v.position.y), r = std::max(r, v.position.x), b = std::max(b, v.position.y);
  int ox = static_cast<int>(std::floor(l)), oy = static_cast<int>(std::floor(t));
  int w = static_cast<int>(std::ceil(r)) - ox, h = static_cast<int>(std::ceil(b)) - oy;
  if (w <= 0 || h <= 0 || static_cast<double>(w) * h > 8e6) return;
  for (SDL_Vertex& v : cover.vertices) v.position.x -= static_cast<float>(ox), v.position.y -= static_cast<float>(oy);
  std::vector<Uint32> px(static_cast<size_t>(w) * h);
  SDL_Texture* mask = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
  if (!mask) return;
  flushMesh();
  drawOffscreen([&] {
    clearPicture(SDL_Color{255, 255, 255, 0});
    std::swap(cover, mesh_);
    flushMesh();
    SDL_RenderReadPixels(r_, nullptr, SDL_PIXELFORMAT_ARGB8888, px.data(), w * 4);
  }, mask);
  SDL_DestroyTexture(mask);
  Rect box = outlineBox(d);
  Matrix toUnit = Matrix{1 / std::max(1e-9, box.width), 0, 0, 1 / std::max(1e-9, box.height), -box.x / std::max(1e-9, box.width),
                         -box.y / std::max(1e-9, box.height)} * m.inverted() * Matrix{1, 0, 0, 1, static_cast<double>(ox), static_cast<double>(oy)};
  colourByGradient(px, w, h, *d.gradient, toUnit);
  SDL_Texture* pic = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
  if (!pic) return;
  SDL_UpdateTexture(pic, nullptr, px.data(), w * 4);
  SDL_SetTextureBlendMode(pic, SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(pic, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
  SDL_Rect to{ox, oy, w, h};
  SDL_RenderCopy(r_, pic, nullptr, &to);
  SDL_DestroyTexture(pic);
}

}  // namespace rt::gfx
