// Shared helpers for the drawing tests: a stage built from art text, headless shots and pixel probes.
#pragma once
#include <memory>
#include <string>

#include <SDL.h>
#include <gtest/gtest.h>

#include "rt/art.hpp"
#include "rt/render.hpp"
#include "rt/stage.hpp"

namespace rt::test {

struct Rgb {
  int r = 0, g = 0, b = 0;
  bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
  return os << "rgb(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBand{16, 16, 20};

/// A library loaded from art text and a stage whose root is `rootSymbol`.
struct Scene {
  explicit Scene(const std::string& art, double gameW = 200, double gameH = 200, const std::string& rootSymbol = "Root") {
    ArtErrors errors;
    loadArtText(art, "test.json", lib, errors);
    resolveArt(lib, errors);
    for (const auto& l : errors.lines) ADD_FAILURE() << l;
    stage = std::make_unique<Stage>(lib, gameW, gameH);
    stage->setScreenSize(static_cast<int>(gameW), static_cast<int>(gameH));
    root = stage->factory().make(rootSymbol);
    stage->setRoot(root);
  }
  Container& top() const { return *root->asContainer(); }
  template <class T = DisplayObject>
  T* find(const std::string& name) const { return top().childAs<T>(name); }

  ArtLibrary lib;
  std::unique_ptr<Stage> stage;
  ObjectPtr root;
};

/// An owned surface.
using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

inline SurfacePtr shoot(Stage& s, int w, int h) { return SurfacePtr(renderToSurface(s, w, h), SDL_FreeSurface); }
inline SurfacePtr shoot(const Scene& sc) {
  return shoot(*sc.stage, static_cast<int>(sc.stage->gameWidth()), static_cast<int>(sc.stage->gameHeight()));
}

inline Rgb pixel(SDL_Surface* s, int x, int y) {
  Uint32 v = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
  Uint8 r, g, b;
  SDL_GetRGB(v, s->format, &r, &g, &b);
  return {r, g, b};
}

inline bool near(Rgb a, Rgb b, int tol = 3) {
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

/// Bounding box of the pixels inside `area` that differ from `bg`; empty when none does.
inline SDL_Rect inkBox(SDL_Surface* s, SDL_Rect area, Rgb bg = kWhite) {
  int l = area.x + area.w, t = area.y + area.h, r = area.x - 1, b = area.y - 1;
  for (int y = area.y; y < area.y + area.h; ++y)
    for (int x = area.x; x < area.x + area.w; ++x)
      if (!near(pixel(s, x, y), bg, 24)) l = std::min(l, x), t = std::min(t, y), r = std::max(r, x), b = std::max(b, y);
  return r < l ? SDL_Rect{0, 0, 0, 0} : SDL_Rect{l, t, r - l + 1, b - t + 1};
}

}  // namespace rt::test
