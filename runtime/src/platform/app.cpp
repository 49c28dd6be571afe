// The application life cycle: focus changes and keys become events on the one application object.
#include "rt/app.hpp"

namespace rt {

Application& Application::instance() {
  static Application app;
  return app;
}

// Every call dispatches, not only a change: the window reports each focus change it sees.
void Application::activate() {
  active_ = true;
  Event e(ev::ACTIVATE);
  dispatch(e);
}

void Application::deactivate() {
  active_ = false;
  Event e(ev::DEACTIVATE);
  dispatch(e);
}

bool Application::keyDown(int code) {
  KeyEvent e(code);
  dispatch(e);
  return code == KeyEvent::BACK && !e.defaultPrevented;
}

}  // namespace rt
