// The drag-gated hold hint with a held look: a clip resting on frame 1 shows its held look while pressed
// and its clue look once the finger has moved far enough (a switch pressed, then slid down to its clue).
#pragma once
#include <string>

#include "rt/display.hpp"

class RoomBody;

struct DragHintLooks {
  std::string held = "up";    // pressed, not yet moved far enough
  std::string clue = "down";  // moved far enough: the clue shows
};

/// The press: the held look.
void holdHintDragLookPressSet(rt::Clip* clip, const DragHintLooks& looks);
/// One tick: the clue look while `passed` (playing `sound` each time it arrives there), else the held look.
/// Returns `passed`.
bool holdHintDragLookTickSet(RoomBody& body, rt::Clip* clip, bool passed, const std::string& sound,
                             const DragHintLooks& looks);
/// Release or roll-out: back to rest on frame 1.
void holdHintDragLookOutSet(rt::Clip* clip);
