// A clip the art uses as a button (a lock's OK button): it takes taps as a whole, with a hand cursor.
#pragma once
#include "rooms/engine/wiring.hpp"
#include "rt/display.hpp"

/// Arms `btn`: hand cursor, children take no taps, tap -> `click`, leaving the display -> `remove`.
/// Arming again leaves one registration of each; a missing button is skipped.
template <class T>
void clipButtonArmSet(rt::DisplayObject* btn, T* owner, RoomHandler<T> click, RoomHandler<T> remove) {
  if (!btn) return;
  btn->setHandCursor(true);
  if (auto* c = btn->asContainer()) c->setMouseChildren(false);
  listenUntilRemoved(btn, owner, {{rt::ev::TAP, click}}, remove);
}
