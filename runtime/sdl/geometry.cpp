// Shape outlines, ear-clipping triangulation and stroke quads.
#include "geometry.hpp"

#include <cmath>

namespace rt::gfx {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kFringe = 1.0;  // pixels over which an edge fades out, in place of multisampling

double cross(Point o, Point a, Point b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

double signedArea(const std::vector<Point>& p) {
  double s = 0;
  for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) s += p[j].x * p[i].y - p[i].x * p[j].y;
  return s / 2;
}

bool inTriangle(Point p, Point a, Point b, Point c, double sign) {
  return sign * cross(a, b, p) >= 0 && sign * cross(b, c, p) >= 0 && sign * cross(c, a, p) >= 0;
}

bool same(Point a, Point b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; }

// An ear: a convex corner whose triangle holds no other remaining vertex.
bool isEar(const std::vector<Point>& p, const std::vector<int>& v, size_t i, double sign) {
  size_t n = v.size();
  Point a = p[v[(i + n - 1) % n]], b = p[v[i]], c = p[v[(i + 1) % n]];
  if (sign * cross(a, b, c) <= 0) return false;
  for (size_t k = 0; k < n; ++k) {
    Point q = p[v[k]];
    if (same(q, a) || same(q, b) || same(q, c)) continue;
    if (inTriangle(q, a, b, c, sign)) return false;
  }
  return true;
}

void arc(std::vector<Point>& out, double cx, double cy, double rx, double ry, double from, double to, int n) {
  for (int i = 0; i <= n; ++i) {
    double t = from + (to - from) * i / n;
    out.push_back({cx + rx * std::cos(t), cy + ry * std::sin(t)});
  }
}

SDL_Vertex vertex(Point p, SDL_Color c) {
  return SDL_Vertex{{static_cast<float>(p.x), static_cast<float>(p.y)}, c, {0, 0}};
}

std::vector<Point> withoutRepeats(const std::vector<Point>& pts, bool closed) {
  std::vector<Point> out;
  for (const Point& p : pts)
    if (out.empty() || !same(out.back(), p)) out.push_back(p);
  if (closed && out.size() > 1 && same(out.front(), out.back())) out.pop_back();
  return out;
}

Point unit(Point a, Point b) {
  double dx = b.x - a.x, dy = b.y - a.y, l = std::hypot(dx, dy);
  return l > 0 ? Point{dx / l, dy / l} : Point{1, 0};
}

// Offset of a join: along the mean normal, lengthened so both edges keep their width (capped for spikes).
Point joinOffset(Point dIn, Point dOut, double hw) {
  Point n0{-dIn.y, dIn.x}, n1{-dOut.y, dOut.x};
  Point m{n0.x + n1.x, n0.y + n1.y};
  double l = std::hypot(m.x, m.y);
  if (l < 1e-9) return {n1.x * hw, n1.y * hw};
  m = {m.x / l, m.y / l};
  double len = hw / std::max(0.3, m.x * n1.x + m.y * n1.y);
  return {m.x * len, m.y * len};
}

// A ring just outside the outline fading to clear; `base` indexes the outline's own vertices.
void addFringe(Mesh& m, const std::vector<Point>& pts, int base, SDL_Color c) {
  size_t n = pts.size();
  double out = signedArea(pts) >= 0 ? -1 : 1;  // the left normal points inward on a positive-area outline
  SDL_Color clear{c.r, c.g, c.b, 0};
  int ring = static_cast<int>(m.vertices.size());
  for (size_t i = 0; i < n; ++i) {
    Point o = joinOffset(unit(pts[(i + n - 1) % n], pts[i]), unit(pts[i], pts[(i + 1) % n]), kFringe);
    m.vertices.push_back(vertex({pts[i].x + out * o.x, pts[i].y + out * o.y}, clear));
  }
  for (size_t i = 0; i < n; ++i) {
    int j = static_cast<int>((i + 1) % n), k = static_cast<int>(i);
    m.indices.insert(m.indices.end(), {base + k, base + j, ring + j, base + k, ring + j, ring + k});
  }
}

}  // namespace

std::vector<Point> rectPath(double x, double y, double w, double h, double radius, int segments) {
  double r = std::min({radius, w / 2, h / 2});
  if (r <= 0 || segments < 1) return {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
  std::vector<Point> out;
  arc(out, x + r, y + r, r, r, kPi, 1.5 * kPi, segments);
  arc(out, x + w - r, y + r, r, r, 1.5 * kPi, 2 * kPi, segments);
  arc(out, x + w - r, y + h - r, r, r, 0, 0.5 * kPi, segments);
  arc(out, x + r, y + h - r, r, r, 0.5 * kPi, kPi, segments);
  return out;
}

std::vector<Point> ellipsePath(double x, double y, double w, double h, int segments) {
  std::vector<Point> out;
  arc(out, x + w / 2, y + h / 2, w / 2, h / 2, 0, 2 * kPi, std::max(segments, 3));
  out.pop_back();  // the closing point repeats the first
  return out;
}

std::vector<Point> pointsPath(const std::vector<double>& flat) {
  std::vector<Point> out;
  for (size_t i = 0; i + 1 < flat.size(); i += 2) out.push_back({flat[i], flat[i + 1]});
  return out;
}

int curveSegments(double screenRadius, double turn) {
  if (!(screenRadius > 0.5)) return std::max(1, static_cast<int>(std::ceil(4 * turn)));
  double step = 2 * std::acos(1 - 0.5 / screenRadius);
  int n = static_cast<int>(std::ceil(2 * kPi * turn / step));
  return std::clamp(n, std::max(1, static_cast<int>(8 * turn)), static_cast<int>(128 * turn));
}

std::vector<int> triangulate(const std::vector<Point>& pts) {
  std::vector<int> tris;
  if (pts.size() < 3) return tris;
  double sign = signedArea(pts) >= 0 ? 1 : -1;
  std::vector<int> v(pts.size());
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<int>(i);
  while (v.size() > 3) {
    size_t n = v.size(), ear = 1;  // a self-crossing outline has no ear: clip anyway so it ends
    for (size_t i = 0; i < n; ++i)
      if (isEar(pts, v, i, sign)) {
        ear = i;
        break;
      }
    tris.insert(tris.end(), {v[(ear + n - 1) % n], v[ear], v[(ear + 1) % n]});
    v.erase(v.begin() + static_cast<long>(ear));
  }
  tris.insert(tris.end(), {v[0], v[1], v[2]});
  return tris;
}

// Convex outlines zig-zag across as a strip: thin slices keep a rasteriser's scanned boxes near the area.
void addFill(Mesh& m, const std::vector<Point>& raw, SDL_Color c, bool convex, bool fringe) {
  std::vector<Point> pts = withoutRepeats(raw, true);
  size_t n = pts.size();
  if (n < 3) return;
  int base = static_cast<int>(m.vertices.size()), count = static_cast<int>(n);
  for (const Point& p : pts) m.vertices.push_back(vertex(p, c));
  if (convex) {
    // Starting one point round tilts the slices' shared edges off a symmetric outline's axis: SDL's software
    // rasteriser can leave a column of pixels uncovered along an exactly vertical shared edge.
    int start = 1;
    auto at = [&](int i) { return base + (start + i) % count; };
    for (int lo = 0, hi = count - 1, k = 0; hi - lo >= 2; ++k) {
      if (k % 2 == 0) m.indices.insert(m.indices.end(), {at(lo), at(lo + 1), at(hi)}), ++lo;
      else m.indices.insert(m.indices.end(), {at(lo), at(hi - 1), at(hi)}), --hi;
    }
  } else {
    for (int i : triangulate(pts)) m.indices.push_back(base + i);
  }
  if (fringe) addFringe(m, pts, base, c);
}

// Four rings per point: clear fringe, outer edge, inner edge, clear fringe; three quads per segment.
void addStroke(Mesh& m, const std::vector<Point>& raw, bool closed, double width, SDL_Color c) {
  std::vector<Point> p = withoutRepeats(raw, closed);
  size_t n = p.size();
  if (n < 2 || !(width > 0)) return;
  if (n == 2) closed = false;
  double hw = width / 2, grow = (hw + kFringe) / hw;
  SDL_Color clear{c.r, c.g, c.b, 0};
  int base = static_cast<int>(m.vertices.size());
  for (size_t i = 0; i < n; ++i) {
    bool first = i == 0 && !closed, last = i == n - 1 && !closed;
    Point dIn = first ? unit(p[0], p[1]) : unit(p[(i + n - 1) % n], p[i]);
    Point dOut = last ? dIn : unit(p[i], p[(i + 1) % n]);
    Point o = joinOffset(dIn, dOut, hw);
    for (double k : {grow, 1.0, -1.0, -grow}) m.vertices.push_back(vertex({p[i].x + k * o.x, p[i].y + k * o.y}, std::abs(k) > 1 ? clear : c));
  }
  size_t edges = closed ? n : n - 1;
  for (size_t i = 0; i < edges; ++i) {
    int a = base + static_cast<int>(4 * i), b = base + static_cast<int>(4 * ((i + 1) % n));
    for (int r = 0; r < 3; ++r) m.indices.insert(m.indices.end(), {a + r, b + r, b + r + 1, a + r, b + r + 1, a + r + 1});
  }
}

void Mesh::splitOpaque(Mesh& out) {
  std::vector<int> keep;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    const int* t = &indices[i];
    bool solid = vertices[t[0]].color.a == 255 && vertices[t[1]].color.a == 255 && vertices[t[2]].color.a == 255;
    if (!solid) {
      keep.insert(keep.end(), t, t + 3);
      continue;
    }
    int base = static_cast<int>(out.vertices.size());
    for (int k = 0; k < 3; ++k) out.vertices.push_back(vertices[t[k]]), out.indices.push_back(base + k);
  }
  indices = std::move(keep);
}

std::vector<Point> transformed(const Matrix& mx, std::vector<Point> pts) {
  for (Point& p : pts) p = mx.apply(p);
  return pts;
}

}  // namespace rt::gfx
