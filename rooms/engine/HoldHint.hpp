// Hold hints: a clue shown only while a button is held. The view arms the button (press, release and
// roll-out, leaving); these helpers carry the three forms: item-gated, drag-gated and plain (fading in).
#pragma once
#include <string>

#include "rooms/engine/wiring.hpp"
#include "rt/display.hpp"

class RoomBody;

/// Arms a hint button: press -> `press`; release and roll-out -> `out`; leaving the display -> `remove`.
/// Its children take no taps, so the button itself is pressed.
template <class T>
void holdHintArmSet(rt::DisplayObject* btn, T* owner, RoomHandler<T> press, RoomHandler<T> out,
                    RoomHandler<T> remove) {
  if (!btn) return;
  btn->setHandCursor(true);
  if (auto* c = btn->asContainer()) c->setMouseChildren(false);
  listenUntilRemoved(btn, owner, {{rt::ev::PRESS, press}, {rt::ev::RELEASE, out}, {rt::ev::ROLL_OUT, out}}, remove);
}

/// Item-gated form: shows `clue` only while `item` is held and selected, marking `step` (-1: none) on
/// every such press. Returns whether the clue showed.
bool holdHintItemShowSet(RoomBody& body, rt::DisplayObject* clue, const std::string& item, int step);

enum class DragWay { Right, Left, Down, Up };

/// Drag-gated form: how far the finger must move, in pixels, before the clue shows.
inline constexpr int DRAG_HINT_PX = 10;
/// The pointer's coordinate along `way`'s axis in `space`'s coordinates, as an integer.
int holdHintDragPos(const rt::DisplayObject& space, DragWay way);
/// True once the finger has moved more than DRAG_HINT_PX from `origin` toward `way`.
bool holdHintDragPassed(int origin, int now, DragWay way);
/// One tick: shows the clue while passed (playing `sound` as it goes from hidden to shown), else hides it.
void holdHintDragTickSet(RoomBody& body, rt::DisplayObject* clue, bool passed, const std::string& sound);

/// Plain form, fading in: raises the clue's opacity by `step` while below 1 and returns the new opacity.
/// The runtime keeps opacity within 0..1, so the fade ends exactly at 1.
double holdHintFadeSet(rt::DisplayObject* clue, double step);
