// Where things land on the stage: a walk down the art from the root through every frame a clip rests on,
// with the timeline's own keys and masks, checking texts, buttons and clue pictures against the free area.
#include <cmath>
#include <map>
#include <set>
#include <sstream>

#include "layout_checks.hpp"

namespace artcheck {
namespace {

constexpr double kMargin = 4;       // what is drawn keeps this far from the stage's edges and the bars
constexpr double kTolerance = 0.5;  // rounding in the art's own numbers

// A room body holds its play area (`stage_mc`) between the hint bar above and the item menu below.
constexpr const char* kPlayArea = "stage_mc";
constexpr const char* kBarsBelow[] = {"candy_mc", "menu_mc"};
constexpr const char* kSkipped = "header_mc";  // drawn in the band above the stage, by design
constexpr const char* kFullScreenLabel = "ending";  // a room stage's clear screen covers the whole stage
// Symbols whose names hold one of these are clue pictures: what a puzzle's answer is read from.
constexpr const char* kCluePictures[] = {"Clue", "Bubble"};

struct Area {
  rt::Rect free;  // stage coordinates
  bool play = false;
};

struct Ctx {
  rt::Matrix m;
  Area area;
  std::optional<rt::Rect> clip;  // a mask's rectangle, stage coordinates
  std::string path;
};

template <class Get>
std::optional<double> carried(const std::vector<rt::KeyDef>& keys, size_t i, Get get) {
  for (size_t k = i + 1; k-- > 0;)
    if (auto v = get(keys[k])) return *v;
  return std::nullopt;
}

// As the timeline applies keys: linear between keys, a member first given later eases from its default.
template <class Get>
double valueAt(const std::vector<rt::KeyDef>& keys, int f, double dflt, Get get) {
  size_t k0 = 0;
  while (k0 + 1 < keys.size() && keys[k0 + 1].frame <= f) ++k0;
  double a = carried(keys, k0, get).value_or(dflt);
  auto b = k0 + 1 < keys.size() ? carried(keys, k0 + 1, get) : std::nullopt;
  if (!b) return a;
  return a + (*b - a) * double(f - keys[k0].frame) / double(keys[k0 + 1].frame - keys[k0].frame);
}

rt::Matrix spanMatrix(const rt::SpanDef& s, int f) {
  const auto& k = s.keys;
  return rt::Matrix::compose(valueAt(k, f, 0, [](auto& e) { return e.x; }), valueAt(k, f, 0, [](auto& e) { return e.y; }),
                             valueAt(k, f, 1, [](auto& e) { return e.scaleX; }), valueAt(k, f, 1, [](auto& e) { return e.scaleY; }),
                             valueAt(k, f, 0, [](auto& e) { return e.rotation; }));
}

// Drawn at all: a clear fill is a hit area (the hotspot buttons).
bool painted(const rt::ShapeDef& d) {
  auto shows = [](const std::optional<rt::Colour>& c) { return c && (*c & 0xff) != 0; };
  if (d.kind == rt::ShapeKind::Line) return !d.stroke || shows(d.stroke);
  return shows(d.fill) || shows(d.stroke) || d.kind == rt::ShapeKind::Bitmap || d.kind == rt::ShapeKind::Text;
}

class Walker {
 public:
  Walker(const rt::ArtLibrary& lib, rt::ArtErrors& errors) : lib_(lib), errors_(errors) {}

  void walk(const std::string& root) {
    const rt::SymbolDef* s = lib_.symbol(root);
    if (!s) return errors_.lines.push_back("artcheck: no root symbol \"" + root + "\" to walk from");
    Ctx top{{}, {{0, 0, kStageW, kStageH}, false}, std::nullopt, root};
    for (int f : restFrames(*s)) visit(*s, f, top);
  }

 private:
  // Where a clip can rest: its first and last frames, labels and stops; a class's code may also hold any
  // frame in which nothing is moving.
  static std::vector<int> restFrames(const rt::SymbolDef& s) {
    std::set<int> fs{1, s.frames};
    for (const auto& [l, f] : s.labels) fs.insert(f);
    for (int f : s.stops) fs.insert(f);
    if (!s.className.empty())
      for (int f = 2; f <= s.frames; ++f)
        if (still(s, f)) fs.insert(f);
    return {fs.begin(), fs.end()};
  }

  static bool still(const rt::SymbolDef& s, int f) {
    for (const auto& l : s.layers)
      for (const auto& sp : l.spans)
        if (sp.from <= f && f <= sp.to && sp.tweened() && sp.keys.front().frame < f && f < sp.keys.back().frame) return false;
    return true;
  }

  static const rt::SpanDef* spanAt(const rt::SymbolDef& s, const std::string& name, int f) {
    for (const auto& l : s.layers)
      for (const auto& sp : l.spans)
        if (sp.name == name && sp.from <= f && f <= sp.to) return &sp;
    return nullptr;
  }

  // The bounds of what a symbol shows at a frame (its own coordinates); children at their first frame.
  rt::Rect boundsOf(const rt::SymbolDef& s, int f, bool paintedOnly) {
    auto key = std::make_tuple(s.name, f, paintedOnly);
    if (auto it = bounds_.find(key); it != bounds_.end()) return it->second;
    rt::Rect r;
    for (const auto& l : s.layers)
      for (const auto& sp : l.spans)
        if (sp.from <= f && f <= sp.to) r = r.united(spanMatrix(sp, f).applyBounds(spanBounds(sp, paintedOnly)));
    return bounds_[key] = r;
  }

  rt::Rect spanBounds(const rt::SpanDef& sp, bool paintedOnly) {
    if (sp.shape) return paintedOnly && !painted(*sp.shape) ? rt::Rect{} : shapeBounds(*sp.shape);
    const rt::SymbolDef* c = lib_.symbol(sp.symbol);
    return c ? boundsOf(*c, 1, paintedOnly) : rt::Rect{};
  }

  rt::Rect shapeBounds(const rt::ShapeDef& d) {
    if (d.kind == rt::ShapeKind::Text) return textInk(d);
    if (d.kind == rt::ShapeKind::Bitmap && (d.w <= 0 || d.h <= 0)) {
      const rt::BitmapDef* b = lib_.bitmap(d.bitmap);
      return b ? rt::Rect{d.x, d.y, double(b->w), double(b->h)} : rt::Rect{};
    }
    if (d.kind != rt::ShapeKind::Polygon && d.kind != rt::ShapeKind::Line) return {d.x, d.y, d.w, d.h};
    if (d.points.size() < 2) return {};
    double l = d.points[0], t = d.points[1], r = l, b = t;
    for (size_t i = 0; i + 1 < d.points.size(); i += 2) {
      l = std::min(l, d.points[i]), r = std::max(r, d.points[i]);
      t = std::min(t, d.points[i + 1]), b = std::max(b, d.points[i + 1]);
    }
    double pad = d.kind == rt::ShapeKind::Line ? d.strokeWidth / 2 : 0;
    return {d.x + l - pad, d.y + t - pad, r - l + 2 * pad, b - t + 2 * pad};
  }

  // A symbol's frame seen once more in the same place, area and clip adds nothing new.
  static std::string visitKey(const rt::SymbolDef& s, int f, const Ctx& ctx, const std::string& mask) {
    std::ostringstream key;
    const rt::Matrix& m = ctx.m;
    key.precision(4);
    key << s.name << '@' << f << ' ' << m.a << ',' << m.b << ',' << m.c << ',' << m.d << ',' << m.tx << ',' << m.ty
        << ' ' << ctx.area.free.y << ',' << ctx.area.free.height << ' ' << mask;
    if (ctx.clip) key << ' ' << ctx.clip->x << ',' << ctx.clip->y << ',' << ctx.clip->width << ',' << ctx.clip->height;
    return key.str();
  }

  // `mask`: the instance of s that clips all of s (never drawn itself).
  void visit(const rt::SymbolDef& s, int f, const Ctx& ctx, const std::string& mask = "") {
    if (!seen_.insert(visitKey(s, f, ctx, mask)).second) return;
    Ctx here = ctx;
    if (ctx.area.play && s.frameOf(kFullScreenLabel) == f) here.area = {{0, 0, kStageW, kStageH}, false};
    const rt::SpanDef* m = mask.empty() ? nullptr : spanAt(s, mask, f);
    if (m) {
      rt::Rect r = (ctx.m * spanMatrix(*m, f)).applyBounds(spanBounds(*m, false));
      here.clip = ctx.clip ? ctx.clip->intersected(r) : r;
    }
    for (size_t l = 0; l < s.layers.size(); ++l)
      for (const rt::SpanDef& sp : s.layers[l].spans)
        if (sp.from <= f && f <= sp.to && &sp != m) visitSpan(s, f, l, sp, here);
  }

  void visitSpan(const rt::SymbolDef& s, int f, size_t layer, const rt::SpanDef& sp, const Ctx& ctx) {
    if (sp.name == kSkipped || movedByCode(sp)) return;
    Ctx child = ctx;
    child.m = ctx.m * spanMatrix(sp, f);
    if (!sp.shape) child.path += "/" + (sp.name.empty() ? sp.symbol : sp.name);
    if (sp.name == kPlayArea) child.area = playArea(s, f, sp, ctx);
    if (sp.shape) {
      if (sp.shape->kind == rt::ShapeKind::Text && !sp.shape->text.empty())
        check(s, layer, sp, child.m.applyBounds(shapeBounds(*sp.shape)), true, child);
      return;
    }
    const rt::SymbolDef* c = lib_.symbol(sp.symbol);
    if (!c) return;
    if (checked(sp)) {
      rt::Rect drawn = boundsOf(*c, 1, true);
      check(s, layer, sp, child.m.applyBounds(drawn.empty() ? boundsOf(*c, 1, false) : drawn), !drawn.empty(), child);
    }
    for (int g : restFrames(*c)) visit(*c, g, child, sp.mask);
  }

  // A hidden instance that takes no taps is a picture the code places (a drag's ghost), not the art.
  static bool movedByCode(const rt::SpanDef& sp) {
    return sp.mouseEnabled == false && !sp.keys.empty() && sp.keys.front().visible == false;
  }

  // Buttons by their names, clue pictures by their symbols' names.
  static bool checked(const rt::SpanDef& sp) {
    if (sp.name.size() > 4 && sp.name.compare(sp.name.size() - 4, 4, "_btn") == 0) return true;
    for (const char* part : kCluePictures)
      if (sp.symbol.find(part) != std::string::npos) return true;
    return false;
  }

  // The play area: from the top of `stage_mc` down to the first bar below it, as wide as the stage.
  Area playArea(const rt::SymbolDef& body, int f, const rt::SpanDef& area, const Ctx& ctx) {
    double top = ctx.m.apply({0, spanMatrix(area, f).ty}).y, bottom = kStageH;
    for (const char* bar : kBarsBelow)
      if (const rt::SpanDef* b = spanAt(body, bar, f)) bottom = std::min(bottom, ctx.m.apply({0, spanMatrix(*b, f).ty}).y);
    return {{0, top, kStageW, bottom - top}, true};
  }

  void check(const rt::SymbolDef& s, size_t layer, const rt::SpanDef& sp, rt::Rect r, bool drawn, const Ctx& ctx) {
    if (ctx.clip) r = r.intersected(*ctx.clip);
    if (r.empty()) return;  // masked away
    double m = drawn ? kMargin : 0;
    const rt::Rect& a = ctx.area.free;
    const char* above = ctx.area.play ? "over the hint bar" : "past the stage's top edge";
    const char* below = ctx.area.play ? "over the item menu" : "past the stage's bottom edge";
    report(s, layer, sp, a.x + m - r.x, "past the stage's left edge", ctx);
    report(s, layer, sp, r.x + r.width - (a.x + a.width - m), "past the stage's right edge", ctx);
    report(s, layer, sp, a.y + m - r.y, above, ctx);
    report(s, layer, sp, r.y + r.height - (a.y + a.height - m), below, ctx);
  }

  void report(const rt::SymbolDef& s, size_t layer, const rt::SpanDef& sp, double by, const char* where, const Ctx& ctx) {
    if (by <= kTolerance) return;
    std::string line = spanWhere(s, layer, sp) + kind(sp) + " lies " + std::to_string(std::lround(std::ceil(by))) +
                       " " + where;
    std::string id = spanWhere(s, layer, sp) + where;
    if (reported_.insert(id).second) errors_.lines.push_back(line + " (in " + ctx.path + ")");
  }

  static std::string kind(const rt::SpanDef& sp) {
    if (sp.shape) return "text \"" + sp.shape->text.substr(0, sp.shape->text.find('\n')) + "\"";
    return sp.name.empty() ? "clue " + sp.symbol : sp.name;
  }

  const rt::ArtLibrary& lib_;
  rt::ArtErrors& errors_;
  std::map<std::tuple<std::string, int, bool>, rt::Rect> bounds_;
  std::set<std::string> seen_, reported_;
};

}  // namespace

void checkPlacement(const rt::ArtLibrary& lib, const std::string& root, rt::ArtErrors& errors) {
  Walker(lib, errors).walk(root);
}

}  // namespace artcheck
