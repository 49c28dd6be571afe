// The renderer's workings: the tree walk with transforms, alpha, masks and clips, the shape, text and
// bitmap leaves, and the off-screen pass that turns symbol frames into bitmaps.
#pragma once
#include <memory>
#include <vector>

#include <SDL.h>

#include "bitmap_cache.hpp"
#include "geometry.hpp"
#include "rt/display.hpp"
#include "rt/render.hpp"
#include "rt/stage.hpp"
#include "text_cache.hpp"

namespace rt::gfx {

inline constexpr SDL_Color kBandColour{16, 16, 20, 255};
inline constexpr SDL_Color kGameAreaColour{255, 255, 255, 255};

class Painter {
 public:
  Painter(Stage& stage, SDL_Renderer* r);
  /// Draws one whole frame into the current target.
  void frame();
  bool hasFont() const { return text_.hasFont(); }
  const RenderStats& stats() const { return stats_; }

 private:
  // What one tree walk needs; saved and restored around the off-screen pass.
  struct Walk {
    Matrix base;                  // maps the tree's top space to target pixels
    std::vector<SDL_Rect> clips;  // innermost last
  };

  void drawTree(DisplayObject& top, const Matrix& base, SDL_Rect clip);
  void drawNode(DisplayObject& o, const Matrix& parent, double alpha);
  bool pushMask(const DisplayObject& mask);
  void popMask();
  void applyClip();
  void drawBackground(int outW, int outH, SDL_Rect game);
  SDL_Texture* paintSymbol(const BitmapDef& def);
  ObjectPtr frameInstance(const BitmapDef& def);
  static Matrix fitInto(Rect content, int w, int h);
  void drawOffscreen(DisplayObject& top, const Matrix& base, SDL_Texture* target, int w, int h);

  // Leaves (leaves.cpp).
  void drawLeaf(DisplayObject& o, const Matrix& m, double alpha);
  void drawShape(const ShapeDef& d, const Matrix& m, double alpha);
  void drawText(const ShapeDef& d, const Matrix& m, double alpha);
  void drawBitmap(const std::string& name, Rect box, const Matrix& m, double alpha);
  void drawTexture(SDL_Texture* t, Rect box, const Matrix& m, double alpha, bool snap);
  void flushMesh();

  Stage& stage_;
  SDL_Renderer* r_;
  TextCache text_;
  BitmapCache bitmaps_;
  Walk walk_;
  Mesh mesh_;
  RenderStats stats_;
};

/// Colour 0xRRGGBBAA with its alpha multiplied by `alpha`.
SDL_Color sdlColour(Colour c, double alpha);

}  // namespace rt::gfx
