// Wiring a button's tap so that the listener goes away when the button leaves the display.
#pragma once
#include <string>

#include "rt/display.hpp"

/// Adds `fn` of `owner` as the tap listener of `btn`, and a leave-display listener that removes both.
/// Wiring the same pair again leaves one registration of each.
template <class T>
void tapUntilRemoved(rt::DisplayObject* btn, T* owner, void (T::*fn)(rt::Event&)) {
  btn->addListener(rt::ev::TAP, owner, fn);
  rt::HandlerKey tapKey = rt::HandlerKey::of(owner, fn);
  rt::HandlerKey leaveKey{owner, "leave:" + tapKey.id};
  btn->addListener(rt::ev::REMOVED_FROM_STAGE, owner, leaveKey, [btn, tapKey, leaveKey](rt::Event&) {
    btn->removeListener(rt::ev::TAP, tapKey);
    btn->removeListener(rt::ev::REMOVED_FROM_STAGE, leaveKey);
  });
}
