// Drawing a stage's display tree onto an SDL renderer, and headless screenshots through a software renderer.
#pragma once
#include <memory>
#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace rt {

class Stage;

/// What a renderer has done so far; pictures are rasterised once and then cached.
struct RenderStats {
  long long framesDrawn = 0;
  long long textsRasterised = 0;
  long long bitmapsRasterised = 0;
  long long shapesRasterised = 0;
  long long layersBuilt = 0;
  long long cachedBytes = 0;  // shape and layer pictures held now
};

/// How a renderer draws: from cached pictures of shapes and still subtrees, redrawing only the rectangles
/// that changed (the game's way), or every frame in full from the tree (the reference for pictures).
enum class RenderMode { Cached, Plain };

/// Draws a stage's game area, scaled show-all into the renderer's output, with dark letterbox bands.
class Renderer {
 public:
  /// Draws `stage` with `sdl` (not owned; it must outlive the renderer). Text and bitmaps are cached on it.
  /// One cached renderer per stage: it takes the stage's record of what changed.
  Renderer(Stage& stage, SDL_Renderer* sdl, RenderMode mode = RenderMode::Cached);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws and presents a frame when the stage's revision moved since the last one (or after
  /// invalidate()): in cached mode only the rectangles that changed. Returns whether it drew.
  /// Not during a dispatch.
  bool renderIfChanged();
  /// Draws the whole frame and presents it now.
  void render();
  /// Draws the whole frame into the current target without presenting it (for reading pixels back).
  void draw();
  /// Makes the next renderIfChanged() draw (the window was resized or exposed).
  void invalidate();
  const RenderStats& stats() const;
  /// False when no usable Chinese font was found (text is then not drawn).
  bool hasFont() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

/// Renders the stage in full into a new w x h surface (ARGB8888) with a software renderer; the caller
/// frees it with SDL_FreeSurface. Null on failure. Works without a display.
SDL_Surface* renderToSurface(Stage& stage, int w, int h, RenderMode mode = RenderMode::Plain);

/// Renders the stage at w x h and writes it as a PNG; false (with a message) on failure.
bool savePng(Stage& stage, const std::string& path, int w, int h);

}  // namespace rt
