// The application life cycle: id, activate and deactivate, key down with the back key.
#pragma once
#include <string>

#include "rt/event.hpp"

namespace rt {

struct KeyEvent : Event {
  static constexpr int BACK = 0x01000004;
  KeyEvent(int code) : Event(ev::KEY_DOWN), keyCode(code) {}
  int keyCode;
  bool defaultPrevented = false;
  void preventDefault() { defaultPrevented = true; }
};

class Application : public EventSource {
 public:
  static Application& instance();
  /// The application id (a setting); names the save record.
  const std::string& id() const { return id_; }
  void setId(std::string v) { id_ = std::move(v); }
  bool active() const { return active_; }
  /// Window focus, or the phone's background events.
  void activate();
  void deactivate();
  /// Delivers a key; returns true when its default action (leaving, for the back key) should happen.
  bool keyDown(int code);
  /// Asked to quit (the back key's default, or the exit dialog).
  void requestQuit() { quit_ = true; }
  bool quitRequested() const { return quit_; }

 private:
  std::string id_ = "com.eighteenrooms.escape";
  bool active_ = true;
  bool quit_ = false;
};

}  // namespace rt
