// The leaves of the tree: shapes as triangle meshes, text and bitmaps as textures copied with the
// combined rotation and scale.
#include <cmath>

#include "painter.hpp"

namespace rt::gfx {
namespace {

constexpr double kDegPerRad = 57.29577951308232;

double scaleOf(const Matrix& m) { return std::sqrt(std::abs(m.a * m.d - m.b * m.c)); }

}  // namespace

void Painter::drawLeaf(DisplayObject& o, const Matrix& m, double alpha) {
  if (auto* g = dynamic_cast<Graphic*>(&o)) {
    drawShape(g->def(), m, alpha);
  } else if (auto* t = dynamic_cast<TextField*>(&o)) {
    drawText(t->def(), m, alpha);
  } else if (auto* b = dynamic_cast<Bitmap*>(&o)) {
    drawBitmap(b->bitmapName(), b->localBounds(), m, alpha);
  }
}

void Painter::drawShape(const ShapeDef& d, const Matrix& m, double alpha) {
  if (d.kind == ShapeKind::Text) return drawText(d, m, alpha);
  if (d.kind == ShapeKind::Bitmap) return drawBitmap(d.bitmap, {d.x, d.y, d.w, d.h}, m, alpha);
  double s = scaleOf(m);
  std::vector<Point> path;
  bool closed = d.kind != ShapeKind::Line, convex = d.kind != ShapeKind::Polygon;
  if (d.kind == ShapeKind::Rect) {
    path = rectPath(d.x, d.y, d.w, d.h, d.radius, d.radius > 0 ? curveSegments(d.radius * s, 0.25) : 0);
  } else if (d.kind == ShapeKind::Ellipse) {
    path = ellipsePath(d.x, d.y, d.w, d.h, curveSegments(std::max(d.w, d.h) / 2 * s, 1));
  } else {
    path = transformed(Matrix{1, 0, 0, 1, d.x, d.y}, pointsPath(d.points));  // points are relative to the box corner
  }
  path = transformed(m, std::move(path));
  std::optional<Colour> stroke = d.stroke;
  if (!stroke && d.kind == ShapeKind::Line) stroke = d.colour;  // a line always shows
  // A stroke covers the edge; a square-on rectangle has no steps to smooth (and tiles must not overlap).
  bool squareOn = d.kind == ShapeKind::Rect && d.radius <= 0 && m.b == 0 && m.c == 0;
  if (d.fill && closed) addFill(mesh_, path, sdlColour(*d.fill, alpha), convex, !stroke && !squareOn);
  if (stroke) addStroke(mesh_, path, closed, std::max(1.0, d.strokeWidth * s), sdlColour(*stroke, alpha));
}

// Shapes gather into one mesh until a texture, a clip or the target changes: one draw call for many shapes.
void Painter::flushMesh() {
  if (mesh_.empty()) return;
  SDL_RenderGeometry(r_, nullptr, mesh_.vertices.data(), static_cast<int>(mesh_.vertices.size()),
                     mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
  mesh_.clear();
}

// Text is rasterised at its size on the target, so it stays sharp at any screen scale.
void Painter::drawText(const ShapeDef& d, const Matrix& m, double alpha) {
  double s = scaleOf(m);
  if (d.text.empty() || !(s > 0) || !(d.size > 0)) return;
  TextKey k{d.text, std::max(1, static_cast<int>(std::lround(d.size * s))), d.colour, d.bold,
            std::max(0, static_cast<int>(std::lround(d.w * s))), d.wrap && d.w > 0, d.align};
  const TextPicture* pic = text_.get(k, stats_.framesDrawn);
  if (!pic || !pic->texture) return;
  Rect box{d.x + pic->offsetX / s, d.y, pic->w / s, pic->h / s};
  drawTexture(pic->texture, box, m, alpha * (d.colour & 0xff) / 255.0, true);
}

void Painter::drawBitmap(const std::string& name, Rect box, const Matrix& m, double alpha) {
  if (box.empty()) return;
  if (SDL_Texture* t = bitmaps_.get(name, stats_.framesDrawn)) drawTexture(t, box, m, alpha, false);
}

// Decomposes the matrix into rotation and scale (a mirrored y becomes a vertical flip) for a rotated copy.
void Painter::drawTexture(SDL_Texture* t, Rect box, const Matrix& m, double alpha, bool snap) {
  double sx = std::hypot(m.a, m.b);
  if (!(sx > 0)) return;
  double sy = (m.a * m.d - m.b * m.c) / sx, angle = std::atan2(m.b, m.a) * kDegPerRad;
  Point p = m.apply({box.x, box.y});
  float w = static_cast<float>(box.width * sx), h = static_cast<float>(box.height * std::abs(sy));
  flushMesh();
  SDL_SetTextureAlphaMod(t, static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255)));
  if (sy > 0 && std::abs(angle) < 1e-6) {
    if (snap) p = {std::round(p.x), std::round(p.y)};  // whole pixels keep text crisp
    SDL_FRect dst{static_cast<float>(p.x), static_cast<float>(p.y), w, h};
    SDL_RenderCopyF(r_, t, nullptr, &dst);
    return;
  }
  bool flip = sy < 0;
  SDL_FRect dst{static_cast<float>(p.x), static_cast<float>(p.y) - (flip ? h : 0), w, h};
  SDL_FPoint pivot{0, flip ? h : 0};
  SDL_RenderCopyExF(r_, t, nullptr, &dst, angle, &pivot, flip ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
}

}  // namespace rt::gfx
