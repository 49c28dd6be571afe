// Points, rectangles, affine matrices and the integer helpers the game relies on.
#pragma once
#include <algorithm>
#include <cmath>

namespace rt {

struct Point {
  double x = 0, y = 0;
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  /// Smallest rectangle holding both; an empty side is ignored.
  Rect united(const Rect& o) const;
  Rect intersected(const Rect& o) const;
};

/// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Matrix operator*(const Matrix& inner) const;  // this after inner
  Matrix inverted() const;
  Rect applyBounds(const Rect& r) const;
  static Matrix compose(double x, double y, double sx, double sy, double rotDeg);
};

/// Truncation toward zero, as the game's integer conversions do.
inline int truncInt(double v) { return std::isfinite(v) ? static_cast<int>(std::trunc(v)) : 0; }
/// Floor toward negative infinity.
inline int floorInt(double v) { return std::isfinite(v) ? static_cast<int>(std::floor(v)) : 0; }
/// Keeps an angle within -180..180 (180 stays 180).
double wrapDegrees(double deg);

}  // namespace rt
