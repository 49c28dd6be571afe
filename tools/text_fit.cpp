// Texts measured as the game draws them: its faces, its line breaking, at the screen scales it runs at.
#include <cmath>

#include "layout_checks.hpp"
#include "sdl/fonts.hpp"
#include "sdl/text_layout.hpp"

namespace artcheck {
namespace {

// The window's default width and the driver's default screen, as scales of the stage.
constexpr double kScales[] = {540 / kStageW, 1.0, 1080 / kStageW};

rt::gfx::FontSet& fonts() {
  static rt::gfx::FontSet set;
  return set;
}

int px(double v, double scale) { return static_cast<int>(std::lround(v * scale)); }

double alignedX(rt::TextAlign a, double space) {
  if (a == rt::TextAlign::Centre) return space / 2;
  if (a == rt::TextAlign::Right) return space;
  return 0;
}

// The lines' ink reaches a little below the last baseline, not the whole last line's pitch.
int inkHeight(const rt::gfx::TextBlock& b, int size) {
  if (b.lines.empty()) return 0;
  return b.pitch * static_cast<int>(b.lines.size() - 1) + static_cast<int>(std::lround(size * rt::gfx::kBaselineEm * 1.1));
}

std::optional<rt::gfx::TextBlock> layOut(const rt::ShapeDef& t, double scale) {
  int size = std::max(1, px(t.size, scale));
  TTF_Font* f = fonts().get(size, t.bold);
  if (!f) return std::nullopt;
  return rt::gfx::layOut(f, size, t.text, t.wrap && t.w > 0 ? px(t.w, scale) : 0);
}

std::string quoted(const std::string& s) {
  std::string out = "\"";
  for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
  return out + "\"";
}

// How far, in stage units, the laid-out text overflows its box at its worst scale: {wider, taller}.
std::pair<double, double> overflow(const rt::ShapeDef& t) {
  double wide = 0, tall = 0;
  for (double s : kScales) {
    auto b = layOut(t, s);
    if (!b) return {0, 0};
    if (t.w > 0) wide = std::max(wide, (b->width - px(t.w, s)) / s);
    if (t.h > 0) tall = std::max(tall, (inkHeight(*b, std::max(1, px(t.size, s))) - px(t.h, s)) / s);
  }
  return {wide, tall};
}

}  // namespace

std::string spanWhere(const rt::SymbolDef& s, size_t layer, const rt::SpanDef& span) {
  const std::string& ln = s.layers[layer].name;
  return s.file + ": symbol " + s.name + ", layer " + (ln.empty() ? "#" + std::to_string(layer + 1) : ln) + ", " +
         (span.name.empty() ? "span " + std::to_string(span.id) : span.name) + ": ";
}

rt::Rect textInk(const rt::ShapeDef& t, double scale) {
  auto b = layOut(t, scale);
  if (!b || b->width == 0) return {};
  double w = b->width / scale, h = inkHeight(*b, std::max(1, px(t.size, scale))) / scale;
  double picW = std::max(w, t.w);
  double x = t.x + alignedX(t.align, t.w - picW) + alignedX(t.align, picW - w);
  return {x, t.y, w, h};
}

void checkTextFit(const rt::ArtLibrary& lib, rt::ArtErrors& errors) {
  if (!fonts().ok()) {
    errors.lines.push_back("artcheck: no Chinese font: texts cannot be measured");
    return;
  }
  for (const auto& [name, sym] : lib.symbols())
    for (size_t l = 0; l < sym.layers.size(); ++l)
      for (const rt::SpanDef& sp : sym.layers[l].spans) {
        if (!sp.shape || sp.shape->kind != rt::ShapeKind::Text || sp.shape->text.empty()) continue;
        auto [wide, tall] = overflow(*sp.shape);
        std::string what = spanWhere(sym, l, sp) + "text " + quoted(sp.shape->text);
        if (wide > 0.5) errors.lines.push_back(what + " is " + std::to_string(std::lround(wide)) + " wider than its box");
        if (tall > 0.5) errors.lines.push_back(what + " is " + std::to_string(std::lround(tall)) + " taller than its box");
      }
}

}  // namespace artcheck
