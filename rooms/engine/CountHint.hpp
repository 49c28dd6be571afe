// The counted hint: a clue that shows on every Nth press of its button since the close-up was entered,
// and hides again on the next press. The view keeps the count and resets it on entry.
#pragma once
#include "rt/display.hpp"

/// The count after one more press: it runs 1, 2, ..., n and starts again at 1.
inline int countHintNext(int count, int n) { return n > 0 ? count % n + 1 : 0; }

/// Counts one press and shows `clue` exactly when the count reaches `n`. Returns whether it shows.
inline bool countHintPressSet(int& count, int n, rt::DisplayObject* clue) {
  count = countHintNext(count, n);
  bool shown = n > 0 && count == n;
  if (clue) clue->setVisible(shown);
  return shown;
}
