// The drag-gated hold hint whose clue is a frame of a clip rather than a shown picture: frame 1 at rest,
// frame 2 with the clue (a string pulled down, a switch slid along).
#pragma once
#include <string>

#include "rt/display.hpp"

class RoomBody;

/// The clue's frame that shows the clue; frame 1 is its rest.
inline constexpr int DRAG_CLUE_FRAME = 2;

/// One tick: the clip shows the clue frame while `passed` (playing `sound` as it leaves its rest), else its rest.
void holdHintDragFrameTickSet(RoomBody& body, rt::Clip* clue, bool passed, const std::string& sound);
