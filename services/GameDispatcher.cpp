// The game's bus: made on first use, never replaced.
#include "services/GameDispatcher.hpp"

rt::EventSource* GameDispatcher::_dispatcher = nullptr;

rt::EventSource& GameDispatcher::dispatcher() {
  // Never freed: handlers may still unsubscribe while statics are being destroyed at exit.
  if (!_dispatcher) _dispatcher = new rt::EventSource();
  return *_dispatcher;
}
