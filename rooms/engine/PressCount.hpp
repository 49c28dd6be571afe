// The press counter: a figure that shows its held frame while its button is down and counts each press
// once, at the release or roll-out that ends it. The view keeps the count and shows the reveal.
#pragma once
#include "rt/display.hpp"

/// The figure's frame while its button is held; frame 1 is its rest.
inline constexpr int PRESS_COUNT_HELD_FRAME = 2;

enum class PressCountResult { None, Counted, Reached };

/// The press: the figure shows its held frame.
void pressCountPressSet(rt::Clip* figure);

/// The end of a press: None when the figure is not held (a release after a roll-out counts nothing);
/// otherwise one more count, Reached once it is at least `n` (the caller shows the reveal), else the
/// figure returns to rest and the result is Counted.
PressCountResult pressCountEndSet(rt::Clip* figure, int& count, int n);
