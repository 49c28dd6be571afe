// A gradient's colour at each pixel of a coverage mask, and the box blur of shadows.
#include "paint.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace rt::gfx {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Leaves the blended byte at the bit position it came from, so the four channels can simply be
// ORed together. Bytes 0 and 255 at t 0.5 give 127.5, which rounds to 128.
Uint32 mixChannel(Colour a, Colour b, int shift, double t) {
  double x = ((a >> shift) & 0xff) * (1 - t) + ((b >> shift) & 0xff) * t;
  return static_cast<Uint32>(std::lround(x)) << shift;
}

// Where a point (u, v) of the unit box lies along the gradient, 0..1 (the direction worked out once).
struct Along {
  explicit Along(const Gradient& grad) : g(grad) {
    dx = std::cos(g.angle * kPi / 180), dy = std::sin(g.angle * kPi / 180);
    // The least and greatest projection of the unit box's corners on the direction, so any angle
    // spans the box exactly. At 180 degrees lo is -1 and hi is 0, so u = 1 maps to 0 and u = 0 to
    // 1.
    lo = std::min(0.0, dx) + std::min(0.0, dy), hi = std::max(0.0, dx) + std::max(0.0, dy);
  }
  double operator()(double u, double v) const {
    if (g.kind == Gradient::Kind::Radial) return std::hypot(u - g.cx, v - g.cy) / g.radius;
    return hi > lo ? (u * dx + v * dy - lo) / (hi - lo) : 0;
  }
  const Gradient& g;
  double dx = 0, dy = 0, lo = 0, hi = 0;
};

// One pass of a box blur along rows (step 1) or columns (step w).
void boxPass(const std::vector<Uint8>& in, std::vector<Uint8>& out, int n, int lines, int step, int lineStep, int r) {
  // Keeps a running sum, so the cost per pixel does not grow with r. Samples past either end count
  // as 0 while the divisor stays whole: with r = 1 a row of 255, 255, 255 becomes 170, 255, 170.
  // The input is still read behind the write position, so in and out must be different buffers.
  for (int l = 0; l < lines; ++l) {
    const Uint8* src = in.data() + static_cast<size_t>(l) * lineStep;
    Uint8* dst = out.data() + static_cast<size_t>(l) * lineStep;
    int sum = 0, span = 2 * r + 1;
    for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < n) ? src[i * step] : 0;
    for (int i = 0; i < n; ++i) {
      dst[i * step] = static_cast<Uint8>(sum / span);
      int add = i + r + 1, drop = i - r;
      sum += (add < n ? src[add * step] : 0) - (drop >= 0 ? src[drop * step] : 0);
    }
  }
}

}  // namespace

Colour gradientAt(const Gradient& g, double t) {
  const auto& s = g.stops;
  if (s.empty()) return 0;
  if (t <= s.front().at) return s.front().colour;
  for (size_t i = 1; i < s.size(); ++i) {
    // Relies on stops in ascending order. Of two stops at one position, t exactly there takes the
    // first and anything above blends from the second, which makes a hard edge.
    if (t > s[i].at) continue;
    double span = s[i].at - s[i - 1].at, k = span > 0 ? (t - s[i - 1].at) / span : 1;
    Colour a = s[i - 1].colour, b = s[i].colour;
    return mixChannel(a, b, 24, k) | mixChannel(a, b, 16, k) | mixChannel(a, b, 8, k) | mixChannel(a, b, 0, k);
  }
  return s.back().colour;
}

double gradientT(const Gradient& g, double u, double v) { return std::clamp(Along(g)(u, v), 0.0, 1.0); }

void colourByGradient(std::vector<Uint32>& px, int w, int h, const Gradient& g, const Matrix& toUnit) {
  constexpr int kSteps = 1023;  // finer than any step the eye could see in a colour ramp
  std::vector<Colour> ramp(kSteps + 1);
  for (int i = 0; i <= kSteps; ++i) ramp[i] = gradientAt(g, static_cast<double>(i) / kSteps);
  Along along(g);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Uint32& p = px[static_cast<size_t>(y) * w + x];
      Uint32 cover = p >> 24;
      if (!cover) continue;
      Point u = toUnit.apply({x + 0.5, y + 0.5});
      // Adding 0.5 picks the nearest ramp entry; the clamp keeps the index within 0..1023.
      Colour c = ramp[static_cast<int>(std::clamp(along(u.x, u.y), 0.0, 1.0) * kSteps + 0.5)];
      // Turns RRGGBBAA into AARRGGBB, scaling only the alpha by coverage: 0xFF000080 under
      // coverage 128 becomes 0x40FF0000.
      p = ((c & 0xff) * cover + 127) / 255 << 24 | c >> 8;
    }
}

void blurAlpha(std::vector<Uint8>& a, int w, int h, int radius) {
  if (radius <= 0 || w <= 0 || h <= 0) return;
  std::vector<Uint8> tmp(a.size());
  // Each round ends back in `a`. Alpha spreads up to three times the radius, so the mask needs
  // that much empty margin or its edges lose alpha.
  for (int pass = 0; pass < 3; ++pass) {
    boxPass(a, tmp, w, h, 1, w, radius);
    boxPass(tmp, a, h, w, w, 1, radius);
  }
}

unsigned long long hashPaint(const Gradient& g) {
  unsigned long long h = 0xcbf29ce484222325ull;
  // Hashes the exact bits, so 0.0 and -0.0 differ, and the order of the values matters.
  auto mix = [&h](double v) {
    unsigned long long bits;
    static_assert(sizeof bits == sizeof v);
    std::memcpy(&bits, &v, sizeof v);
    h = (h ^ bits) * 0x100000001b3ull;
  };
  for (double v : {static_cast<double>(g.kind), g.angle, g.cx, g.cy, g.radius}) mix(v);
  for (const GradientStop& s : g.stops) mix(s.at), mix(static_cast<double>(s.colour));
  return h;
}

}  // namespace rt::gfx
