// The slot drag: a picture dragged across a close-up and dropped into one of its numbered slots, each slot
// a button placed at the close-up's origin that holds its drop area. The view keeps what lies where.
#pragma once
#include <string>

#include "rt/display.hpp"

/// The slot under `dragged`: the first i in 1..count whose `<prefix>i_btn` holds an `area` child containing
/// dragged's position (bounds included), the area read as it stands inside its button; 0 for none.
int slotDragFind(rt::DisplayObject* picture, const rt::DisplayObject& dragged, const std::string& prefix, int count,
                 const std::string& area = "hantei_mc");
/// Shows `dragged` on frame `frame` at the pointer's position in `picture`.
void slotDragShowSet(rt::DisplayObject* dragged, const rt::DisplayObject& picture, int frame);
/// Moves `dragged` to the pointer's position in `picture`.
void slotDragFollowSet(rt::DisplayObject* dragged, const rt::DisplayObject& picture);
/// True once the finger has left the picture's area, or has been lifted where the picture heard no release.
bool slotDragLost(const rt::DisplayObject& picture);
