// Where the benchmarks' frames go: a software renderer on a surface (as headless shots), or a hidden
// window's accelerated renderer (OpenGL under `xvfb-run -s '-screen 0 1200x2000x24'`), 1080 x 1920.
#pragma once
#include <SDL.h>

namespace bench {

inline constexpr int kW = 1080, kH = 1920;

struct Target {
  explicit Target(bool window) {
    if (!window) {
      surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
      sdl = SDL_CreateSoftwareRenderer(surface);
    } else if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      video = true;
      win = SDL_CreateWindow("bench", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
      sdl = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
    }
  }
  ~Target() {
    if (sdl) SDL_DestroyRenderer(sdl);
    if (win) SDL_DestroyWindow(win);
    if (surface) SDL_FreeSurface(surface);
    if (video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  Target(const Target&) = delete;
  Target& operator=(const Target&) = delete;
  // Waits until the frame is really drawn (a read-back makes a GPU finish).
  void finish() const {
    SDL_RenderFlush(sdl);
    Uint32 px = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);
  }
  // The bare frame every drawing is measured against.
  void bareFrame() const {
    SDL_SetRenderDrawColor(sdl, 255, 255, 255, 255);
    SDL_RenderClear(sdl);
    SDL_RenderPresent(sdl);
    finish();
  }
  SDL_Surface* surface = nullptr;
  SDL_Window* win = nullptr;
  SDL_Renderer* sdl = nullptr;
  bool video = false;
};

}  // namespace bench
