// The leaves of the tree: shapes as triangle meshes (or, cached, as pictures of those meshes copied into
// place), text and bitmaps as textures copied with the combined rotation and scale.
#include <cmath>
#include <cstring>

#include "painter.hpp"

namespace rt::gfx {
namespace {

constexpr double kDegPerRad = 57.29577951308232;
constexpr double kInsideArc = 0.2929;  // 1 - 1/sqrt(2): how far a curve's inscribed square sits in from its box

unsigned long long mixHash(unsigned long long h, const void* p, size_t n) {
  const auto* b = static_cast<const unsigned char*>(p);
  for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 0x100000001b3ull;
  return h;
}

template <class T>
unsigned long long mixValue(unsigned long long h, const T& v) { return mixHash(h, &v, sizeof v); }

// Everything a shape's picture depends on, apart from where it lies.
unsigned long long hashShape(const ShapeDef& d) {
  unsigned long long h = 0xcbf29ce484222325ull;
  h = mixValue(h, static_cast<int>(d.kind));
  for (double v : {d.x, d.y, d.w, d.h, d.radius, d.strokeWidth}) h = mixValue(h, v);
  h = mixHash(h, d.points.data(), d.points.size() * sizeof(double));
  h = mixValue(h, d.fill ? *d.fill : 0u) ^ (d.fill ? 1 : 0);
  h = mixValue(h, d.stroke ? *d.stroke : 0u) ^ (d.stroke ? 2 : 0);
  return h;
}

long long quantised(double v) { return std::llround(v * 4096); }

// The pixels software's triangle rasteriser fills for a square-on quad: it truncates the corner and the size.
SDL_Rect quadPixels(const Rect& r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
}

// The part of a rect's or ellipse's picture that is surely opaque, in the picture's pixels (or empty).
SDL_Rect solidPart(const ShapeDef& d, const Matrix& m, int ox, int oy) {
  bool round = d.kind == ShapeKind::Rect || d.kind == ShapeKind::Ellipse;
  if (!round || !d.fill || (*d.fill & 0xff) != 0xff || m.b != 0 || m.c != 0) return {0, 0, 0, 0};
  Rect box = m.applyBounds({d.x, d.y, d.w, d.h});
  double edge = 2 + (d.stroke && (*d.stroke & 0xff) != 0xff ? d.strokeWidth * scaleOf(m) : 0);
  double ix = edge, iy = edge;
  if (d.kind == ShapeKind::Rect) ix += d.radius * std::abs(m.a) * kInsideArc, iy += d.radius * std::abs(m.d) * kInsideArc;
  else ix += box.width / 2 * kInsideArc, iy += box.height / 2 * kInsideArc;
  int l = static_cast<int>(std::ceil(box.x + ix)), t = static_cast<int>(std::ceil(box.y + iy));
  int r = static_cast<int>(std::floor(box.x + box.width - ix)), b = static_cast<int>(std::floor(box.y + box.height - iy));
  if (r - l < 16 || b - t < 16) return {0, 0, 0, 0};
  return {l - ox, t - oy, r - l, b - t};
}

}  // namespace

void Painter::drawLeaf(DisplayObject& o, const Matrix& m, double alpha) {
  if (auto* g = dynamic_cast<Graphic*>(&o)) {
    drawShape(g->def(), m, alpha, &g->drawNote);
  } else if (auto* t = dynamic_cast<TextField*>(&o)) {
    drawText(t->def(), m, alpha);
  } else if (auto* b = dynamic_cast<Bitmap*>(&o)) {
    drawBitmap(b->bitmapName(), b->localBounds(), m, alpha);
  }
}

void Painter::drawShape(const ShapeDef& d, const Matrix& m, double alpha, DrawNote* note) {
  if (d.kind == ShapeKind::Text) return drawText(d, m, alpha);
  if (d.kind == ShapeKind::Bitmap) return drawBitmap(d.bitmap, {d.x, d.y, d.w, d.h}, m, alpha);
  if (!d.fill && !d.stroke && d.kind != ShapeKind::Line) return;  // an invisible hit area
  if (cached_ && note && (fillSquareRect(d, m, alpha) || drawCachedShape(d, m, alpha, *note))) return;
  meshShape(d, m, alpha);
  flushMesh();  // each shape's opaque inside goes first, so shapes keep their order
}

void Painter::meshShape(const ShapeDef& d, const Matrix& m, double alpha) {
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

// An opaque square-on rectangle is a plain fill, on the pixels the triangle rasteriser would cover.
bool Painter::fillSquareRect(const ShapeDef& d, const Matrix& m, double alpha) {
  if (d.kind != ShapeKind::Rect || d.radius > 0 || d.stroke || !d.fill || (*d.fill & 0xff) != 0xff) return false;
  if (alpha < 0.999 || m.b != 0 || m.c != 0) return false;
  SDL_Rect px = quadPixels(m.applyBounds({d.x, d.y, d.w, d.h}));
  flushMesh();
  SDL_Color c = sdlColour(*d.fill, 1);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, 255);
  if (px.w > 0 && px.h > 0) SDL_RenderFillRect(r_, &px);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  return true;
}

// A shape's picture is made once per scale, rotation and quarter-pixel offset, then copied with alpha.
bool Painter::drawCachedShape(const ShapeDef& d, const Matrix& m, double alpha, DrawNote& note) {
  if (!note.shapeKey) note.shapeKey = hashShape(d) | 1;
  double ix = std::floor(m.tx), iy = std::floor(m.ty);
  int qx = static_cast<int>(std::lround((m.tx - ix) * 4)), qy = static_cast<int>(std::lround((m.ty - iy) * 4));
  ShapeKey k{note.shapeKey, quantised(m.a), quantised(m.b), quantised(m.c), quantised(m.d), qx, qy};
  const ShapePicture* p = shapes_.find(k, stats_.framesDrawn);
  if (!p) {
    if (walk_.moving) return false;  // a tween would make a new picture every frame: draw it as it is
    Matrix local = m;
    local.tx = qx / 4.0, local.ty = qy / 4.0;
    if (!(p = rasterShape(d, local, k))) return false;
  }
  if (!p->texture) return true;
  flushMesh();
  SDL_Rect at{static_cast<int>(ix) + p->ox, static_cast<int>(iy) + p->oy, p->w, p->h};
  auto am = static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
  SDL_SetTextureAlphaMod(p->texture, am);
  SDL_SetTextureBlendMode(p->texture, SDL_BLENDMODE_BLEND);
  const SDL_Rect& s = p->solid;
  if (am < 255 || s.w <= 0) return SDL_RenderCopy(r_, p->texture, nullptr, &at), true;
  // The opaque middle is copied without blending; only the rim round it blends.
  SDL_Rect rim[4] = {{0, 0, p->w, s.y}, {0, s.y + s.h, p->w, p->h - s.y - s.h}, {0, s.y, s.x, s.h}, {s.x + s.w, s.y, p->w - s.x - s.w, s.h}};
  for (const SDL_Rect& from : rim)
    if (from.w > 0 && from.h > 0) {
      SDL_Rect to{at.x + from.x, at.y + from.y, from.w, from.h};
      SDL_RenderCopy(r_, p->texture, &from, &to);
    }
  SDL_SetTextureBlendMode(p->texture, SDL_BLENDMODE_NONE);
  SDL_Rect to{at.x + s.x, at.y + s.y, s.w, s.h};
  SDL_RenderCopy(r_, p->texture, &s, &to);
  return true;
}

// Draws the shape's mesh into a picture cleared to its outer colour at alpha 0, so its edges keep their colour.
const ShapePicture* Painter::rasterShape(const ShapeDef& d, const Matrix& m, const ShapeKey& k) {
  flushMesh();
  meshShape(d, m, 1.0);
  Mesh shape;
  std::swap(shape, mesh_);
  if (shape.empty()) return &shapes_.put(k, {}, stats_.framesDrawn);
  float l = shape.vertices[0].position.x, t = shape.vertices[0].position.y, r = l, b = t;
  for (const SDL_Vertex& v : shape.vertices)
    l = std::min(l, v.position.x), t = std::min(t, v.position.y), r = std::max(r, v.position.x), b = std::max(b, v.position.y);
  ShapePicture p;
  p.ox = static_cast<int>(std::floor(l)), p.oy = static_cast<int>(std::floor(t));
  p.w = static_cast<int>(std::ceil(r)) - p.ox, p.h = static_cast<int>(std::ceil(b)) - p.oy;
  int sw = 0, sh = 0;
  SDL_GetRendererOutputSize(r_, &sw, &sh);
  if (p.w <= 0 || p.h <= 0) return &shapes_.put(k, {}, stats_.framesDrawn);
  if (static_cast<double>(p.w) * p.h > 2.0 * sw * sh) return nullptr;  // larger than the screen: draw it as it is
  for (SDL_Vertex& v : shape.vertices) v.position.x -= static_cast<float>(p.ox), v.position.y -= static_cast<float>(p.oy);
  p.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, p.w, p.h);
  if (!p.texture) return nullptr;
  // Blending into a clear picture mixes in the clear colour: a see-through fill must be that colour.
  bool clearFill = d.fill && (*d.fill & 0xff) != 0xff;
  SDL_Color edge = sdlColour(clearFill ? *d.fill : d.stroke ? *d.stroke : d.fill ? *d.fill : d.colour, 1);
  drawOffscreen([&] {
    SDL_RenderSetClipRect(r_, nullptr);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(r_, edge.r, edge.g, edge.b, 0);
    SDL_RenderClear(r_);
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
    std::swap(shape, mesh_);
    flushMesh();
  }, p.texture);
  p.solid = solidPart(d, m, p.ox, p.oy);
  return &shapes_.put(k, p, stats_.framesDrawn);
}

// Opaque triangles are written without blending (much faster in software); the rest blend, after them.
void Painter::flushMesh() {
  if (mesh_.empty()) return;
  solid_.clear();
  mesh_.splitOpaque(solid_);
  if (!solid_.empty()) {
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(r_, nullptr, solid_.vertices.data(), static_cast<int>(solid_.vertices.size()),
                       solid_.indices.data(), static_cast<int>(solid_.indices.size()));
    SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  }
  if (!mesh_.empty())
    SDL_RenderGeometry(r_, nullptr, mesh_.vertices.data(), static_cast<int>(mesh_.vertices.size()),
                       mesh_.indices.data(), static_cast<int>(mesh_.indices.size()));
  mesh_.clear();
}

// Text is rasterised at its size on the target, so it stays sharp at any screen scale.
const TextPicture* Painter::textPicture(const ShapeDef& d, const Matrix& m) {
  double s = scaleOf(m);
  if (d.text.empty() || !(s > 0) || !(d.size > 0)) return nullptr;
  TextKey k{d.text, std::max(1, static_cast<int>(std::lround(d.size * s))), d.colour, d.bold,
            std::max(0, static_cast<int>(std::lround(d.w * s))), d.wrap && d.w > 0, d.align};
  return text_.get(k, stats_.framesDrawn);
}

void Painter::drawText(const ShapeDef& d, const Matrix& m, double alpha) {
  const TextPicture* pic = textPicture(d, m);
  if (!pic || !pic->texture) return;
  double s = scaleOf(m);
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
