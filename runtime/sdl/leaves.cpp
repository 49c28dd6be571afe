// The leaves of the tree: shapes as triangle meshes (or, cached, as pictures of those meshes copied into
// place), text and bitmaps as textures copied with the combined rotation and scale.
#include <cmath>
#include <cstring>

#include "paint.hpp"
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
  if (d.gradient) h = mixValue(h, hashPaint(*d.gradient));
  if (d.shadow) {
    for (double v : {d.shadow->dx, d.shadow->dy, d.shadow->blur}) h = mixValue(h, v);
    h = mixValue(h, d.shadow->colour);
  }
  return h;
}

constexpr unsigned long long kShadowKey = 0x9e3779b97f4a7c15ull;  // a shadow's picture key beside its shape's

bool opaqueFill(const ShapeDef& d) {
  if (!d.fill || (*d.fill & 0xff) != 0xff) return false;
  if (d.gradient)
    for (const GradientStop& s : d.gradient->stops)
      if ((s.colour & 0xff) != 0xff) return false;
  return true;
}


long long quantised(double v) { return std::llround(v * 4096); }

// The pixels software's triangle rasteriser fills for a square-on quad: it truncates the corner and the size.
SDL_Rect quadPixels(const Rect& r) {
  return {static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.width), static_cast<int>(r.height)};
}

// The part of a rect's or ellipse's picture that is surely opaque, in the picture's pixels (or empty).
SDL_Rect solidPart(const ShapeDef& d, const Matrix& m, int ox, int oy) {
  bool round = d.kind == ShapeKind::Rect || d.kind == ShapeKind::Ellipse;
  if (!round || !opaqueFill(d) || m.b != 0 || m.c != 0) return {0, 0, 0, 0};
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

Rect outlineBox(const ShapeDef& d) {
  if (d.kind != ShapeKind::Polygon && d.kind != ShapeKind::Line) return {d.x, d.y, d.w, d.h};
  if (d.points.size() < 2) return {};
  double l = d.points[0], t = d.points[1], r = l, b = t;
  for (size_t i = 0; i + 1 < d.points.size(); i += 2)
    l = std::min(l, d.points[i]), r = std::max(r, d.points[i]), t = std::min(t, d.points[i + 1]), b = std::max(b, d.points[i + 1]);
  return {d.x + l, d.y + t, r - l, b - t};
}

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
  if ((cached_ || d.gradient) && fillSquareRect(d, m, alpha)) return;  // a lit wall is bands in both ways
  if (cached_ && note && drawCachedShape(d, m, alpha, *note)) return;
  if (d.shadow) {
    Placed at = placed(m);
    ShapePicture p = makeShadow(d, at.local);
    copyPicture(p, at, alpha);
    if (p.texture) SDL_DestroyTexture(p.texture);
  }
  meshShape(d, m, alpha);
  flushMesh();  // each shape's opaque inside goes first, so shapes keep their order
}

// The whole pixel a picture hangs from, and the matrix left over (its quarter-pixel offset within it).
Painter::Placed Painter::placed(const Matrix& m) {
  Placed p;
  p.ix = std::floor(m.tx), p.iy = std::floor(m.ty);
  p.qx = static_cast<int>(std::lround((m.tx - p.ix) * 4)), p.qy = static_cast<int>(std::lround((m.ty - p.iy) * 4));
  p.local = m;
  p.local.tx = p.qx / 4.0, p.local.ty = p.qy / 4.0;
  return p;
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
  if (d.fill && closed && d.gradient) gradientFill(d, m, path, alpha, convex, !stroke && !squareOn);
  else if (d.fill && closed) addFill(mesh_, path, sdlColour(*d.fill, alpha), convex, !stroke && !squareOn);
  if (stroke) addStroke(mesh_, path, closed, std::max(1.0, d.strokeWidth * s), sdlColour(*stroke, alpha));
}

// An opaque square-on rectangle is a plain fill, on the pixels the triangle rasteriser would cover; lit
// from above (or from the side) it is a fill per run of rows (or columns) of one colour.
bool Painter::fillSquareRect(const ShapeDef& d, const Matrix& m, double alpha) {
  if (d.kind != ShapeKind::Rect || d.radius > 0 || d.stroke || !opaqueFill(d) || d.shadow) return false;
  if (alpha < 0.999 || m.b != 0 || m.c != 0 || m.a <= 0 || m.d <= 0) return false;
  const Gradient* g = d.gradient ? &*d.gradient : nullptr;
  double turn = g ? std::fmod(std::abs(g->angle), 180.0) : 0;
  bool rows = g && g->kind == Gradient::Kind::Linear && std::abs(turn - 90) < 1e-9;
  bool columns = g && g->kind == Gradient::Kind::Linear && turn < 1e-9;
  if (g && !rows && !columns) return false;
  SDL_Rect px = quadPixels(m.applyBounds({d.x, d.y, d.w, d.h}));
  if (px.w <= 0 || px.h <= 0) return true;
  flushMesh();
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  int n = !g ? 1 : rows ? px.h : px.w;
  auto colourAt = [&](int i) {
    if (!g) return *d.fill;
    double s = (i + 0.5) / n;
    return gradientAt(*g, rows ? gradientT(*g, 0.5, s) : gradientT(*g, s, 0.5));
  };
  for (int i = 0, j; i < n; i = j) {
    Colour c = colourAt(i);
    for (j = i + 1; j < n && colourAt(j) == c; ++j) {
    }
    SDL_Rect band = !g ? px : rows ? SDL_Rect{px.x, px.y + i, px.w, j - i} : SDL_Rect{px.x + i, px.y, j - i, px.h};
    SDL_SetRenderDrawColor(r_, static_cast<Uint8>(c >> 24), static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), 255);
    SDL_RenderFillRect(r_, &band);
  }
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
  return true;
}

// A shape's picture (and its shadow's) is made once per scale, rotation and quarter-pixel offset, then
// copied with alpha.
bool Painter::drawCachedShape(const ShapeDef& d, const Matrix& m, double alpha, DrawNote& note) {
  if (!note.shapeKey) note.shapeKey = hashShape(d) | 1;
  Placed at = placed(m);
  ShapeKey k{note.shapeKey, quantised(m.a), quantised(m.b), quantised(m.c), quantised(m.d), at.qx, at.qy};
  const ShapePicture* p = shapes_.find(k, stats_.framesDrawn);
  // A tween would make a new picture every frame: a plain shape is drawn as it is (a gradient or a shadow
  // costs more drawn than kept).
  if (!p && walk_.moving && (!d.gradient || byCorners(d)) && !d.shadow) return false;
  if (d.shadow) {
    ShapeKey sk = k;
    sk.shape ^= kShadowKey;
    const ShapePicture* s = shapes_.find(sk, stats_.framesDrawn);
    copyPicture(s ? *s : shapes_.put(sk, makeShadow(d, at.local), stats_.framesDrawn), at, alpha);
  }
  if (!p && !(p = rasterShape(d, at.local, k))) return false;
  copyPicture(*p, at, alpha);
  return true;
}

// Draws the shape's mesh into a picture cleared to its outer colour at alpha 0, so its edges keep their colour.
const ShapePicture* Painter::rasterShape(const ShapeDef& d, const Matrix& m, const ShapeKey& k) {
  Rect lb = outlineBox(d);
  if (d.stroke || d.kind == ShapeKind::Line) lb = {lb.x - d.strokeWidth / 2, lb.y - d.strokeWidth / 2, lb.width + d.strokeWidth, lb.height + d.strokeWidth};
  Rect box = m.applyBounds(lb);
  ShapePicture p;
  p.ox = static_cast<int>(std::floor(box.x)) - 2, p.oy = static_cast<int>(std::floor(box.y)) - 2;
  p.w = static_cast<int>(std::ceil(box.x + box.width)) + 2 - p.ox, p.h = static_cast<int>(std::ceil(box.y + box.height)) + 2 - p.oy;
  int sw = 0, sh = 0;
  SDL_GetRendererOutputSize(r_, &sw, &sh);
  if (static_cast<double>(p.w) * p.h > 2.0 * sw * sh) return nullptr;  // larger than the screen: draw it as it is
  p.texture = SDL_CreateTexture(r_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, p.w, p.h);
  if (!p.texture) return nullptr;
  // Blending into a clear picture mixes in the clear colour: a see-through fill must be that colour.
  bool clearFill = d.fill && (*d.fill & 0xff) != 0xff;
  SDL_Color edge = sdlColour(clearFill ? *d.fill : d.stroke ? *d.stroke : d.fill ? *d.fill : d.colour, 1);
  drawOffscreen([&] {
    clearPicture(SDL_Color{edge.r, edge.g, edge.b, 0});
    meshShape(d, Matrix{1, 0, 0, 1, -static_cast<double>(p.ox), -static_cast<double>(p.oy)} * m, 1.0);
    flushMesh();
  }, p.texture);
  p.solid = solidPart(d, m, p.ox, p.oy);
  return &shapes_.put(k, p, stats_.framesDrawn);
}

// Clears a fresh picture (the current target, unclipped) to a colour at alpha 0 and leaves blending on.
void Painter::clearPicture(SDL_Color c) {
  SDL_RenderSetClipRect(r_, nullptr);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(r_, c.r, c.g, c.b, c.a);
  SDL_RenderClear(r_);
  SDL_SetRenderDrawBlendMode(r_, SDL_BLENDMODE_BLEND);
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
