// The desktop window loop: input to the stage's one finger, focus to the application, the back key,
// full screen, the hand cursor, and 24 frames a second drawn only when something changed.
#include "rt/window.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <SDL.h>

#include "rt/app.hpp"
#include "rt/render.hpp"
#include "rt/sound.hpp"
#include "rt/stage.hpp"

#include "png_file.hpp"

namespace rt {
namespace {

constexpr double kFrameMs = 1000.0 / Stage::kFrameRate;
constexpr SDL_FingerID kNoFinger = -1;

bool anyHandCursor(const DisplayObject* o) {
  for (; o; o = o->parent())
    if (o->handCursor()) return true;
  return false;
}

class WindowLoop {
 public:
  WindowLoop(Stage& stage, const WindowOptions& opt) : stage_(stage), opt_(opt) {}
  ~WindowLoop();
  bool open();
  int run();

 private:
  void handle(const SDL_Event& e);
  void handleWindow(const SDL_WindowEvent& e);
  void handleKey(const SDL_KeyboardEvent& e);
  void handleMouse(const SDL_Event& e);
  void handleFinger(const SDL_TouchFingerEvent& e);
  void pointer(Uint32 type, Point screen);
  void resized();
  void updateCursor();
  void watchHeldButton();
  void waitUntil(Uint64 due);
  void saveShot();
  Point windowToOutput(int x, int y) const;

  Stage& stage_;
  const WindowOptions& opt_;
  SDL_Window* win_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  SDL_Cursor* hand_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  bool handShown_ = false, focused_ = true, quit_ = false, pointerInside_ = false, presented_ = false;
  // SDL keeps the left button held when its release went elsewhere (the window minimised during a press
  // loses X's grab): it then drops the next press and sends only that click's release.
  bool heldAtFocusLoss_ = false, sdlButtonStuck_ = false, stuckPressSent_ = false;
  int windowedW_ = 0, windowedH_ = 0;  // the size before full screen
  SDL_FingerID finger_ = kNoFinger;
  Point lastPointer_;
  long long frames_ = 0;
};

WindowLoop::~WindowLoop() {
  renderer_.reset();
  if (hand_) SDL_FreeCursor(hand_);
  if (arrow_) SDL_FreeCursor(arrow_);
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (win_) SDL_DestroyWindow(win_);
}

// A choice the player made in the environment stands.
void keepSoftwareFramebuffer() {
  if (!SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION)) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

// A window taller than the screen (the 960-point default on a 768-pixel laptop) would open with its title
// bar and the game's bottom off the screen: it opens scaled down to fit, its shape kept. A tenth of the
// height is left for the title bar the window manager adds.
void fitToScreen(int& w, int& h) {
  SDL_Rect r{};
  if (w <= 0 || h <= 0 || SDL_GetDisplayUsableBounds(0, &r) != 0 || r.w <= 0 || r.h <= 0) return;
  double s = std::min(static_cast<double>(r.w) / w, r.h * 0.9 / h);
  if (s >= 1) return;
  int fw = std::max(1, static_cast<int>(w * s));
  h = std::max(1, static_cast<int>(std::lround(static_cast<double>(fw) * h / w)));
  w = fw;
}

bool WindowLoop::open() {
  Uint32 flags = SDL_WINDOW_RESIZABLE | (opt_.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  int w = opt_.width, h = opt_.height;
  fitToScreen(w, h);
  win_ = SDL_CreateWindow(opt_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!win_) return false;
  if (opt_.icon) SDL_SetWindowIcon(win_, opt_.icon.get());
  // SDL would hand the software renderer's pixels to the screen through an OpenGL texture, loading the
  // whole GL stack (about 100 MB with Mesa) just to present; on its own the renderer writes to X directly.
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  if (driver && SDL_strcasecmp(driver, "software") == 0) keepSoftwareFramebuffer();
  sdl_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!sdl_) {
    keepSoftwareFramebuffer();
    sdl_ = SDL_CreateRenderer(win_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!sdl_) return false;
  hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  renderer_ = std::make_unique<Renderer>(stage_, sdl_);
  resized();
  return true;
}

int WindowLoop::run() {
  Uint64 start = SDL_GetTicks64();
  while (!quit_) {
    SDL_Event e;
    while (!quit_ && SDL_PollEvent(&e)) handle(e);
    if (quit_) break;
    watchHeldButton();
    stage_.tick();
    SoundSystem::instance().tick();
    if (opt_.onFrame) opt_.onFrame(frames_);
    updateCursor();
    if (renderer_->renderIfChanged() && !presented_) {
      presented_ = true;
      if (opt_.exitAfterFirstPresent) return 0;
      if (opt_.afterFirstPresent) opt_.afterFirstPresent();
    }
    ++frames_;
    if (Application::instance().quitRequested() || (opt_.maxFrames > 0 && frames_ >= opt_.maxFrames)) break;
    Uint64 due = start + static_cast<Uint64>(frames_ * kFrameMs);
    if (SDL_GetTicks64() > due + 1000) start = SDL_GetTicks64() - static_cast<Uint64>(frames_ * kFrameMs);  // after a stall, no catch-up burst
    waitUntil(due);
  }
  if (!opt_.shotPath.empty()) saveShot();
  return 0;
}

// Sleeps to the next frame, taking input as it arrives.
void WindowLoop::waitUntil(Uint64 due) {
  while (!quit_) {
    Uint64 now = SDL_GetTicks64();
    if (now >= due) return;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(due - now))) handle(e);
  }
}

void WindowLoop::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT: handleWindow(e.window); break;
    case SDL_KEYDOWN: handleKey(e.key); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: handleMouse(e); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: handleFinger(e.tfinger); break;
    default: break;
  }
}

void WindowLoop::handleWindow(const SDL_WindowEvent& e) {
  switch (e.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: resized(); break;
    case SDL_WINDOWEVENT_EXPOSED: renderer_->invalidate(); break;
    case SDL_WINDOWEVENT_CLOSE: quit_ = true; break;
    case SDL_WINDOWEVENT_LEAVE: pointerInside_ = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      if (!focused_) break;
      focused_ = false;
      heldAtFocusLoss_ = SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
      stage_.cancelPress();
      stage_.guarded([] { Application::instance().deactivate(); });
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      if (focused_) break;
      focused_ = true;
      stage_.guarded([] { Application::instance().activate(); });
      break;
    default: break;
  }
}

void WindowLoop::handleKey(const SDL_KeyboardEvent& e) {
  if (e.repeat) return;
  if (e.keysym.sym == SDLK_ESCAPE || e.keysym.sym == SDLK_AC_BACK) {
    bool leave = false;
    stage_.guarded([&] { leave = Application::instance().keyDown(KeyEvent::BACK); });
    if (leave) quit_ = true;
  } else if (e.keysym.sym == SDLK_F11) {
    bool full = SDL_GetWindowFlags(win_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (!full) SDL_GetWindowSize(win_, &windowedW_, &windowedH_);
    SDL_SetWindowFullscreen(win_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    // Without a window manager that does full screen, SDL takes the screen's size as the window's all
    // the same; asking for the old size again puts SDL right once back out.
    if (full && windowedW_ > 0) SDL_SetWindowSize(win_, windowedW_, windowedH_);
  }
}

void WindowLoop::handleMouse(const SDL_Event& e) {
  if (e.type == SDL_MOUSEMOTION) {
    if (e.motion.which == SDL_TOUCH_MOUSEID) return;  // a finger already drives the pointer
    pointerInside_ = true;
    return pointer(e.type, windowToOutput(e.motion.x, e.motion.y));
  }
  if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
  pointerInside_ = true;
  Point at = windowToOutput(e.button.x, e.button.y);
  bool dropped = e.type == SDL_MOUSEBUTTONUP && sdlButtonStuck_ && !stuckPressSent_;
  sdlButtonStuck_ = stuckPressSent_ = false;
  if (dropped) pointer(SDL_MOUSEBUTTONDOWN, at);  // a click within one frame: its press SDL dropped
  pointer(e.type, at);
}

// After a focus loss during a press, until SDL hears the release: the button let go without SDL seeing
// it leaves SDL stuck. Events are pumped first, so a release already on its way is not taken for that.
// While stuck, the press SDL will drop is read off the button itself, so a hold or a drag starts on time.
void WindowLoop::watchHeldButton() {
  if (sdlButtonStuck_) {
    int gx = 0, gy = 0, wx = 0, wy = 0, ww = 0, wh = 0;
    if (stuckPressSent_ || !focused_ || SDL_GetMouseFocus() != win_ ||
        !(SDL_GetGlobalMouseState(&gx, &gy) & SDL_BUTTON_LMASK))
      return;
    SDL_GetWindowPosition(win_, &wx, &wy);
    SDL_GetWindowSize(win_, &ww, &wh);
    int x = gx - wx, y = gy - wy;
    if (x < 0 || y < 0 || x >= ww || y >= wh) return;
    stuckPressSent_ = pointerInside_ = true;
    return pointer(SDL_MOUSEBUTTONDOWN, windowToOutput(x, y));
  }
  if (!heldAtFocusLoss_) return;
  SDL_PumpEvents();
  if (SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) {
    if (SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) return;
    sdlButtonStuck_ = true;
  }
  heldAtFocusLoss_ = false;
}

// Only the first finger down counts: the game has one pointer.
void WindowLoop::handleFinger(const SDL_TouchFingerEvent& e) {
  if (e.type == SDL_FINGERDOWN && finger_ == kNoFinger) finger_ = e.fingerId;
  if (e.fingerId != finger_) return;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  Point p{e.x * w, e.y * h};
  Uint32 as = e.type == SDL_FINGERDOWN ? SDL_MOUSEBUTTONDOWN : e.type == SDL_FINGERUP ? SDL_MOUSEBUTTONUP : SDL_MOUSEMOTION;
  if (e.type == SDL_FINGERUP) finger_ = kNoFinger;
  pointer(as, p);
}

void WindowLoop::pointer(Uint32 type, Point screen) {
  lastPointer_ = screen;
  if (type == SDL_MOUSEBUTTONDOWN) stage_.pointerDown(screen);
  else if (type == SDL_MOUSEBUTTONUP) stage_.pointerUp(screen);
  else stage_.pointerMove(screen);
}

// Mouse positions are in window points; the stage works in output pixels (they differ on dense screens).
Point WindowLoop::windowToOutput(int x, int y) const {
  int ww = 1, wh = 1, ow = 1, oh = 1;
  SDL_GetWindowSize(win_, &ww, &wh);
  SDL_GetRendererOutputSize(sdl_, &ow, &oh);
  return {x * static_cast<double>(ow) / std::max(1, ww), y * static_cast<double>(oh) / std::max(1, wh)};
}

void WindowLoop::resized() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  stage_.setScreenSize(w, h);
  renderer_->invalidate();
}

void WindowLoop::updateCursor() {
  bool hand = pointerInside_ && anyHandCursor(stage_.hitTest(stage_.screenToStage(lastPointer_)));
  if (hand == handShown_) return;
  handShown_ = hand;
  if (SDL_Cursor* c = hand ? hand_ : arrow_) SDL_SetCursor(c);
}

void WindowLoop::saveShot() {
  renderer_->draw();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(sdl_, &w, &h);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  std::string why = "cannot read the window";
  bool ok = s && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch) == 0 &&
            gfx::writePngFile(s, opt_.shotPath, why);
  if (!ok)
    std::fprintf(stderr, "eighteen-rooms: cannot save the window to %s: %s\n", opt_.shotPath.c_str(), why.c_str());
  if (s) SDL_FreeSurface(s);
  SDL_RenderPresent(sdl_);
}

// SDL falls back to its invisible offscreen driver when no display answers; only a driver asked for by
// name (SDL_VIDEODRIVER, as the tests do) may be one that shows nothing.
bool invisibleFallback() {
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  const char* got = SDL_GetCurrentVideoDriver();
  return (!asked || !*asked) && got && (std::strcmp(got, "offscreen") == 0 || std::strcmp(got, "dummy") == 0);
}

}  // namespace

int runWindow(Stage& stage, const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    reportNoDisplay(SDL_GetError());
    return kNoDisplayExit;
  }
  if (invisibleFallback()) {
    reportNoDisplay("only an invisible video driver is available");
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return kNoDisplayExit;
  }
  int status = kNoDisplayExit;
  {
    WindowLoop loop(stage, options);
    if (loop.open()) status = loop.run();
    else reportNoDisplay(SDL_GetError());
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  return status;
}

}  // namespace rt
