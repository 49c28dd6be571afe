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
};

/// Draws a stage's game area, scaled show-all into the renderer's output, with dark letterbox bands.
class Renderer {
 public:
  /// Draws `stage` with `sdl` (not owned; it must outlive the renderer). Text and bitmaps are cached on it.
  Renderer(Stage& stage, SDL_Renderer* sdl);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws and presents a frame when the stage's revision moved since the last one (or after
  /// invalidate()); returns whether it drew. Not during a dispatch.
  bool renderIfChanged();
  /// Draws and presents a frame now.
  void render();
  /// Draws a frame into the current target without presenting it (for reading pixels back).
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

/// Renders the stage into a new w x h surface (ARGB8888) with a software renderer; the caller frees it
/// with SDL_FreeSurface. Null on failure. Works without a display.
SDL_Surface* renderToSurface(Stage& stage, int w, int h);

/// Renders the stage at w x h and writes it as a PNG; false (with a message) on failure.
bool savePng(Stage& stage, const std::string& path, int w, int h);

}  // namespace rt
