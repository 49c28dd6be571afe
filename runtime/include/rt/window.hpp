// The desktop window: frames at 24 per second, mouse and touch as the one finger, focus, keys, full screen.
#pragma once
#include <functional>
#include <memory>
#include <string>

struct SDL_Surface;

namespace rt {

class ArtLibrary;
class Stage;

struct WindowOptions {
  int width = 540;
  int height = 960;
  std::string title = "eighteen-rooms";
  /// The window's icon (none: the system's own).
  std::shared_ptr<SDL_Surface> icon;
  bool fullScreen = false;
  /// Stop after this many frames (0: run until quit).
  long long maxFrames = 0;
  /// Write a PNG of the window's last frame here when the loop ends ("" for none).
  std::string shotPath;
  /// Called once per frame after the tick, with the frame number (a seam for tests and demos).
  std::function<void(long long frame)> onFrame;
};

/// A library bitmap drawn from a symbol frame, rendered into a picture of its own size for the window's
/// icon (on the game area's white). It draws with a stage of its own, so call it before the game's stage
/// exists. Null (said once) when the bitmap is unknown, is not a symbol's or cannot be drawn.
std::shared_ptr<SDL_Surface> renderIcon(const ArtLibrary& lib, const std::string& bitmap);

/// Exit status when there is no display to open a window on.
inline constexpr int kNoDisplayExit = 3;

/// Why no window can open here ("no DISPLAY or WAYLAND_DISPLAY set", "cannot open display :99"), or ""
/// when a display answers. Asks before anything else starts SDL's video, so its cause is the real one.
std::string displayProblem();

/// Prints the one line that says there is no display, and why, to standard error.
void reportNoDisplay(const std::string& why);

/// Opens the window and runs the stage until quit: window closed, back key taken, the application asked
/// to quit, or maxFrames. Returns the exit status (kNoDisplayExit without a display). Not during a dispatch.
int runWindow(Stage& stage, const WindowOptions& options = {});

/// Loads the fixture scene (symbol "FixtureScene") and runs it in the window; `assetsDir` is the game's
/// assets folder (the scene is looked up beside it, or in it). Returns the exit status.
int runFixtureScene(const std::string& assetsDir, const WindowOptions& options = {});

}  // namespace rt
