// The turn drag's angles.
#include "rooms/engine/TurnDrag.hpp"

#include <cmath>
#include <cstdlib>

#include "rt/geom.hpp"

// Measures the pointer's angle around a part in whole degrees and turns the part by the change
// since the press; the caller keeps the press angle and hands it back as `start`.
int turnDragAngle(const rt::DisplayObject& part) {
  rt::Point p = part.parent() ? part.parent()->pointer() : part.pointer();
  constexpr double kDegrees = 180.0 / 3.14159265358979323846;
  return rt::floorInt(std::atan2(p.y - part.y(), p.x - part.x()) * kDegrees);
}

// One correction is enough, since two angles within -180..180 differ by at most 360: 170 - (-170)
// = 340 becomes -20.
int turnDragWrap(int degrees) {
  if (degrees > 180) return degrees - 360;
  if (degrees < -180) return degrees + 360;
  return degrees;
}

void turnDragFollowSet(rt::DisplayObject& part, int start) {
  part.setRotation(turnDragWrap(turnDragAngle(part) - start));
}

bool turnDragHalfTurned(double rotation, int tolerance) { return std::abs(rotation) >= 180 - tolerance; }
