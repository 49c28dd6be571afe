// The forms of the hold hint.
#include "rooms/engine/HoldHint.hpp"

#include "rooms/engine/RoomBody.hpp"
#include "rt/geom.hpp"

bool holdHintItemShowSet(RoomBody& body, rt::DisplayObject* clue, const std::string& item, int step) {
  if (!clue || !body.checkerUsingItem(item)) return false;
  clue->setVisible(true);
  // Step 0 is a real step; only negative values mean none.
  if (step >= 0) body.hintStepMarkSet(step);
  return true;
}

// The origin and later positions must be taken in the same `space` and with the same `way`, or
// their difference means nothing.
int holdHintDragPos(const rt::DisplayObject& space, DragWay way) {
  rt::Point p = space.pointer();
  return rt::truncInt(way == DragWay::Right || way == DragWay::Left ? p.x : p.y);
}

// The limit itself does not count: from origin 100 going Right, 110 is false and 111 true; going
// Left, 89 is the first to pass.
bool holdHintDragPassed(int origin, int now, DragWay way) {
  int moved = way == DragWay::Right || way == DragWay::Down ? now - origin : origin - now;
  return moved > DRAG_HINT_PX;
}

void holdHintDragTickSet(RoomBody& body, rt::DisplayObject* clue, bool passed, const std::string& sound) {
  if (!clue) return;
  if (passed && !clue->visible() && !sound.empty()) body.soundPlaySet(sound);
  clue->setVisible(passed);
}

double holdHintFadeSet(rt::DisplayObject* clue, double step) {
  if (!clue) return 0;
  if (clue->alpha() < 1) clue->setAlpha(clue->alpha() + step);
  return clue->alpha();
}
