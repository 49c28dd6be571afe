// The turn drag: a part turned by dragging the finger around its centre (a record on a turntable). From
// the press on, the part's rotation follows the pointer's angle less the angle the press found.
#pragma once
#include "rooms/engine/wiring.hpp"
#include "rt/display.hpp"

/// The pointer's angle around `part`'s origin, in the coordinates of `part`'s parent: whole degrees,
/// floored, -180..180, growing clockwise (y runs down).
int turnDragAngle(const rt::DisplayObject& part);
/// An angle difference brought into -180..180: a value outside is taken plus or minus 360.
int turnDragWrap(int degrees);
/// One frame of the drag: the part's rotation becomes the pointer's angle now less `start`, wrapped.
void turnDragFollowSet(rt::DisplayObject& part, int start);
/// True when `rotation` stands within `tolerance` degrees of a half turn, either way.
bool turnDragHalfTurned(double rotation, int tolerance = 10);

/// Arms the part: press -> `press`; release and roll-out -> `end`; leaving the display -> `remove`. It is
/// pressed as a whole (its children take no taps). Arming again leaves one registration of each.
template <class T>
void turnDragArmSet(rt::DisplayObject* part, T* owner, RoomHandler<T> press, RoomHandler<T> end,
                    RoomHandler<T> remove) {
  if (!part) return;
  part->setHandCursor(true);
  if (auto* c = part->asContainer()) c->setMouseChildren(false);
  listenUntilRemoved(part, owner, {{rt::ev::PRESS, press}, {rt::ev::RELEASE, end}, {rt::ev::ROLL_OUT, end}}, remove);
}
