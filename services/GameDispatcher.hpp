// The game's single publish-and-subscribe bus between parts that hold no reference to each other.
#pragma once
#include "rt/event.hpp"

class GameDispatcher {
 public:
  /// The one bus, made on first use and never replaced. Subscribe with addListener(type, owner,
  /// &Class::method); dispatch a GameEvent with dispatch(e), which runs the handlers at once, in order.
  static rt::EventSource& dispatcher();

 private:
  static rt::EventSource* _dispatcher;
};
