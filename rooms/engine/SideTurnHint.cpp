// The side-turn hint's grades.
#include "rooms/engine/SideTurnHint.hpp"

#include <cstdlib>

#include "rt/geom.hpp"

// The bounds are strict and tested from the farthest grade down: with grade 10, a dx of 10 gives
// "", 11 gives "R1", -21 gives "L2", and 31 either way gives the clue.
std::string sideTurnLook(int dx, const SideTurnLooks& looks) {
  int far = std::abs(dx);
  if (far > 3 * looks.grade) return looks.clue;
  const std::string& way = dx > 0 ? looks.right : looks.left;
  if (far > 2 * looks.grade) return way + "2";
  if (far > looks.grade) return way + "1";
  return "";
}

int sideTurnPointerX(const rt::DisplayObject& space) { return rt::truncInt(space.pointer().x); }

bool sideTurnTickSet(rt::Clip* clip, int dx, const SideTurnLooks& looks) {
  std::string look = sideTurnLook(dx, looks);
  // The empty look names no frame label, so it goes to frame 1 by number.
  if (clip) {
    if (look.empty()) clip->gotoAndStop(1);
    else clip->gotoAndStop(look);
  }
  return look == looks.clue;
}
