// The side-turn hold hint: a handle pressed and dragged sideways shows graded looks with the distance
// moved either way, and its clue look once the finger has gone past the last grade.
#pragma once
#include <string>

#include "rt/display.hpp"

struct SideTurnLooks {
  int grade = 10;            // pixels per grade: past 1 grade "R1"/"L1", past 2 "R2"/"L2", past 3 the clue
  std::string right = "R";   // right looks: "R1", "R2"
  std::string left = "L";    // left looks: "L1", "L2"
  std::string clue = "hint";
};

/// The look for a sideways move of `dx` pixels: "" (frame 1) within one grade of the press.
std::string sideTurnLook(int dx, const SideTurnLooks& looks);
/// The pointer's x in `space`'s coordinates, truncated toward zero.
int sideTurnPointerX(const rt::DisplayObject& space);
/// Shows the look for `dx` on `clip` and tells whether it is the clue.
bool sideTurnTickSet(rt::Clip* clip, int dx, const SideTurnLooks& looks);
