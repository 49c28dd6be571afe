// Rules of the press counter.
#include "rooms/engine/PressCount.hpp"

void pressCountPressSet(rt::Clip* figure) {
  if (figure) figure->gotoAndStop(PRESS_COUNT_HELD_FRAME);
}

PressCountResult pressCountEndSet(rt::Clip* figure, int& count, int n) {
  if (!figure || figure->currentFrame() != PRESS_COUNT_HELD_FRAME) return PressCountResult::None;
  // With n = 3, the third counted press returns here, before the line that rests the figure, so it
  // keeps its held frame.
  if (++count >= n) return PressCountResult::Reached;
  figure->gotoAndStop(1);
  return PressCountResult::Counted;
}
