// Rectangles and affine matrices.
#include "rt/geom.hpp"

namespace rt {

Rect Rect::united(const Rect& o) const {
  // Empty rectangles are passed over, otherwise a default one at 0, 0 would stretch the union to
  // the origin.
  if (o.empty()) return *this;
  if (empty()) return o;
  double l = std::min(x, o.x), t = std::min(y, o.y);
  double r = std::max(x + width, o.x + o.width), b = std::max(y + height, o.y + o.height);
  return {l, t, r - l, b - t};
}

Rect Rect::intersected(const Rect& o) const {
  double l = std::max(x, o.x), t = std::max(y, o.y);
  double r = std::min(x + width, o.x + o.width), b = std::min(y + height, o.y + o.height);
  // Rectangles that only touch share no area: spans 0 to 10 and 10 to 20 give a width of 0, and a
  // gap does not give a negative one.
  if (r <= l || b <= t) return {l, t, 0, 0};
  return {l, t, r - l, b - t};
}

// The product applies `m` first and this matrix second, so swapping the factors changes the
// result.
Matrix Matrix::operator*(const Matrix& m) const {
  return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d, b * m.c + d * m.d,
          a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
}

Matrix Matrix::inverted() const {
  double det = a * d - b * c;
  // A scale of 0 flattens the plane and cannot be undone. The zero matrix sends each point to 0, 0
  // instead of dividing by zero.
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
  return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Rect Matrix::applyBounds(const Rect& r) const {
  // All four corners are needed, since after a rotation any of them may be the outermost.
  Point p[4] = {apply({r.x, r.y}), apply({r.x + r.width, r.y}), apply({r.x, r.y + r.height}),
                apply({r.x + r.width, r.y + r.height})};
  double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
  for (auto& q : p) {
    l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
  }
  return {l, t, rr - l, bb - t};
}

Matrix Matrix::compose(double x, double y, double sx, double sy, double rotDeg) {
  double r = rotDeg * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
  // Scales first, then rotates, then moves: with sx = 2 and 90 degrees the point 1, 0 lands at x,
  // y + 2.
  return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
}

// The result lies from -180 to 180 with both ends kept: 270 gives -90, 540 gives 180 and -540
// gives -180. NaN and infinity give 0.
double wrapDegrees(double deg) {
  if (!std::isfinite(deg)) return 0;
  deg = std::fmod(deg, 360.0);
  if (deg > 180) deg -= 360;
  if (deg < -180) deg += 360;
  return deg;
}

}  // namespace rt
