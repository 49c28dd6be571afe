// The renderer's workings: the tree walk with transforms, alpha, masks and clips, the shape, text and
// bitmap leaves, the off-screen pass that turns symbol frames into bitmaps, and the cached way of drawing
// (shape and layer pictures, redrawing only the rectangles that changed).
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include <SDL.h>

#include "bitmap_cache.hpp"
#include "geometry.hpp"
#include "layer_cache.hpp"
#include "paint.hpp"
#include "rt/display.hpp"
#include "rt/render.hpp"
#include "rt/stage.hpp"
#include "shape_cache.hpp"
#include "text_cache.hpp"

namespace rt::gfx {

inline constexpr SDL_Color kBandColour{16, 16, 20, 255};
inline constexpr SDL_Color kGameAreaColour{255, 255, 255, 255};

class Painter {
 public:
  /// `cached`: shapes and still subtrees are drawn from pictures and only changed rectangles are redrawn;
  /// otherwise every frame is a plain full redraw (the reference the cached pictures are held to).
  Painter(Stage& stage, SDL_Renderer* r, bool cached);
  /// Draws one whole frame into the current target.
  void frame();
  /// Draws the rectangles that changed since the last frame (all when `everything`); false when none did.
  bool changedFrame(bool everything);
  bool hasFont() const { return text_.hasFont(); }
  const RenderStats& stats() const { return stats_; }

 private:
  // What one tree walk needs; saved and restored around the off-screen passes.
  struct Walk {
    Matrix base;                  // maps the tree's top space to target pixels
    std::vector<SDL_Rect> clips;  // innermost last
    bool onScreen = false;        // boxes and layers apply (the frame's own pass, cached)
    Rect covered;                 // what the walk has met so far, for layers that may hold the backdrop
    bool moving = false;          // inside something that changed this frame: its shapes may not stay put
  };

  void begin();
  void finish();
  void drawTree(DisplayObject& top, const Matrix& base, SDL_Rect clip, bool onScreen);
  void drawNode(DisplayObject& o, const Matrix& parent, double alpha);
  void drawChildren(Container& c, const Matrix& m, double alpha);
  bool pushMask(const DisplayObject& mask);
  void popMask();
  void applyClip();
  void drawBackground(SDL_Rect clip);
  SDL_Rect gameArea() const;
  Matrix screenBase() const;
  SDL_Texture* paintSymbol(const BitmapDef& def);
  ObjectPtr frameInstance(const BitmapDef& def);
  static Matrix fitInto(Rect content, int w, int h);
  void drawOffscreen(const std::function<void()>& draw, SDL_Texture* target);

  // Boxes and damage (damage.cpp).
  Rect measure(DisplayObject& o, const Matrix& parent, double alpha, long long frame);
  Rect leafBox(DisplayObject& o, const Matrix& m);
  std::vector<SDL_Rect> collectDamage(bool everything);

  // Layers (painter_layers.cpp).
  bool drawAsLayer(Container& c, const Matrix& parent, const Matrix& m, double alpha);
  bool buildLayer(Container& c, const Matrix& parent, const Matrix& m, bool backdrop);
  void fillBackdrop(const SDL_Rect& area);
  void drawLayer(const Layer& l, const Matrix& m, double alpha);
  void readBack(const Layer& l, std::vector<Uint32>& px);
  void settle(Layer& l, std::vector<Uint32>& px);

  // Leaves (leaves.cpp).
  void drawLeaf(DisplayObject& o, const Matrix& m, double alpha);
  void drawShape(const ShapeDef& d, const Matrix& m, double alpha, DrawNote* note);
  void meshShape(const ShapeDef& d, const Matrix& m, double alpha);
  bool drawCachedShape(const ShapeDef& d, const Matrix& m, double alpha, DrawNote& note);
  const ShapePicture* rasterShape(const ShapeDef& d, const Matrix& m, const ShapeKey& k);
  struct Placed {
    double ix = 0, iy = 0;  // the whole pixel
    int qx = 0, qy = 0;     // quarters of a pixel past it
    Matrix local;           // the matrix with only the quarters left of its offset
  };
  static Placed placed(const Matrix& m);
  ShapePicture makeShadow(const ShapeDef& d, const Matrix& m);
  void copyPicture(const ShapePicture& p, const Placed& at, double alpha);
  void cornerGradient(const ShapeDef& d, const Matrix& m, const std::vector<Point>& path, double alpha, bool convex, bool fringe);
  void gradientFill(const ShapeDef& d, const Matrix& m, const std::vector<Point>& path, double alpha, bool convex, bool fringe);
  bool fillSquareRect(const ShapeDef& d, const Matrix& m, double alpha);
  const TextPicture* textPicture(const ShapeDef& d, const Matrix& m);
  void drawText(const ShapeDef& d, const Matrix& m, double alpha);
  void drawBitmap(const std::string& name, Rect box, const Matrix& m, double alpha);
  void drawTexture(SDL_Texture* t, Rect box, const Matrix& m, double alpha, bool snap);
  void flushMesh();
  void clearPicture(SDL_Color c);

  Stage& stage_;
  SDL_Renderer* r_;
  bool cached_;
  bool software_;
  TextCache text_;
  BitmapCache bitmaps_;
  ShapeCache shapes_;
  LayerCache layers_;
  Walk walk_;
  Mesh mesh_, solid_;
  std::vector<std::shared_ptr<DisplayObject>> moved_;  // objects that changed this frame
  SDL_Rect damageBox_{0, 0, 0, 0};                     // the frame's damage, for deciding on layers
  RenderStats stats_;
};

/// Colour 0xRRGGBBAA with its alpha multiplied by `alpha`.
SDL_Color sdlColour(Colour c, double alpha);
/// The pixel rectangle covering a box (edges rounded outward).
SDL_Rect coverOf(const Rect& r);
/// The overlap of two pixel rectangles (empty when they do not meet).
SDL_Rect overlapOf(const SDL_Rect& a, const SDL_Rect& b);
/// The box of a shape's outline in its own coordinates.
Rect outlineBox(const ShapeDef& d);
/// The object's matrix up to its top-most ancestor (the space a walk's base starts from).
Matrix chainOf(const DisplayObject& o);
/// Scale of a matrix's linear part.
double scaleOf(const Matrix& m);

}  // namespace rt::gfx
