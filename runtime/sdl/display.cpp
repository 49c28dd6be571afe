// Whether a window can open here, asked before anything else starts, and the one line that says why not.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <SDL.h>

#include "rt/window.hpp"

namespace rt {
namespace {

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

bool driverStarts(const char* driver) {
  if (SDL_VideoInit(driver) != 0) return false;
  SDL_VideoQuit();
  return true;
}

// libwayland finds a relative display name under XDG_RUNTIME_DIR and complains aloud when that is unset.
bool waylandReachable(const std::string& name) {
  if (name.front() != '/' && env("XDG_RUNTIME_DIR").empty()) return false;
  return driverStarts("wayland");
}

}  // namespace

void reportNoDisplay(const std::string& why) {
  std::fprintf(stderr, "eighteen-rooms: no display to open a window on (%s); run headless with --drive SCRIPT\n",
               why.c_str());
}

std::string displayProblem() {
  // A driver asked for by name (the tests ask for "dummy") is trusted once it starts.
  if (!env("SDL_VIDEODRIVER").empty()) return driverStarts(nullptr) ? "" : SDL_GetError();
  const std::string wayland = env("WAYLAND_DISPLAY"), x = env("DISPLAY");
  if (wayland.empty() && x.empty()) return "no DISPLAY or WAYLAND_DISPLAY set";
  if (!wayland.empty() && waylandReachable(wayland)) return "";
  if (!x.empty() && driverStarts("x11")) return "";
  std::string why = x.empty() ? "" : "cannot open display " + x;
  if (!wayland.empty()) why += (why.empty() ? "" : "; ") + std::string("cannot connect to Wayland display ") + wayland;
  return why;
}

}  // namespace rt
