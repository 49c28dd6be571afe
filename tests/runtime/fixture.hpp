// Builds small art libraries in code, so runtime tests do not depend on the art loader.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "rt/stage.hpp"

namespace fx {

inline rt::ShapeDef box(double w, double h) {
  rt::ShapeDef s;
  s.kind = rt::ShapeKind::Rect;
  s.w = w;
  s.h = h;
  s.fill = 0x808080ff;
  return s;
}

/// A symbol under construction: frames, labels, layers of spans.
struct Sym {
  rt::SymbolDef& d;
  Sym& frames(int n) { d.frames = n; return *this; }
  Sym& label(const std::string& l, int f) { d.labels[l] = f; return *this; }
  Sym& stops(int f) { d.stops.push_back(f); return *this; }
  Sym& cls(const std::string& c) { d.className = c; return *this; }
  /// A child instance of symbol `sym` named `name` over frames from..to on layer `layer`.
  Sym& child(const std::string& name, const std::string& sym, int from, int to, int layer = 0,
             double x = 0, double y = 0) {
    return span(name, sym, std::nullopt, from, to, layer, x, y);
  }
  Sym& shape(rt::ShapeDef s, int from, int to, int layer = 0, double x = 0, double y = 0) {
    return span("", "", s, from, to, layer, x, y);
  }
  Sym& span(const std::string& name, const std::string& sym, std::optional<rt::ShapeDef> s, int from, int to,
            int layer, double x, double y) {
    while (static_cast<int>(d.layers.size()) <= layer) d.layers.push_back({});
    rt::SpanDef sp;
    sp.id = static_cast<int>(d.layers[layer].spans.size()) + 1;
    sp.name = name;
    sp.symbol = sym;
    sp.shape = s;
    sp.from = from;
    sp.to = to;
    rt::KeyDef k;
    k.frame = from;
    k.x = x;
    k.y = y;
    sp.keys.push_back(k);
    d.layers[layer].spans.push_back(sp);
    return *this;
  }
  rt::SpanDef& last(int layer = 0) { return d.layers[layer].spans.back(); }
};

struct Lib {
  rt::ArtLibrary lib;
  Sym sym(const std::string& name) {
    auto& d = lib.mutableSymbols()[name];
    d.name = name;
    return Sym{d};
  }
};

/// A stage whose root is an instance of `rootSymbol`, plus helpers to tap in stage coordinates.
struct World {
  explicit World(const rt::ArtLibrary& lib, const std::string& rootSymbol = "Root") : stage(lib) {
    stage.setScreenSize(640, 960);
    stage.setRoot(stage.factory().make(rootSymbol));
  }
  rt::Clip& root() { return *stage.root()->asClip(); }
  void press(double x, double y) { stage.pointerDown({x, y}); }
  void moveTo(double x, double y) { stage.pointerMove({x, y}); }
  void release(double x, double y) { stage.pointerUp({x, y}); }
  void tap(double x, double y) { press(x, y); release(x, y); }
  rt::Stage stage;
};

}  // namespace fx
