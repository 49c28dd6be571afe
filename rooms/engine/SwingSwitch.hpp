// The swing switch: a switch that steps back and forth over positions 1 to max, turning round at each
// end. The position and the direction of travel live in the room body, so they last the visit.
#pragma once

/// One step: the position moves by `direction` (+1 or -1), which turns to -1 on reaching `max` or more
/// and to +1 on reaching 1 or less.
inline void swingSwitchStepSet(int& position, int& direction, int max) {
  position += direction;
  if (position >= max) direction = -1;
  else if (position <= 1) direction = 1;
}
