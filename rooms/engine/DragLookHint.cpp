// The held-look form of the drag-gated hold hint.
#include "rooms/engine/DragLookHint.hpp"

#include "rooms/engine/RoomBody.hpp"

void holdHintDragLookPressSet(rt::Clip* clip, const DragHintLooks& looks) {
  if (clip) clip->gotoAndStop(looks.held);
}

bool holdHintDragLookTickSet(RoomBody& body, rt::Clip* clip, bool passed, const std::string& sound,
                             const DragHintLooks& looks) {
  // With no clip the result still follows `passed`, so the caller gets the same answer as with
  // one.
  if (!clip) return passed;
  if (!passed) {
    clip->gotoAndStop(looks.held);
    return false;
  }
  // The look must be compared before the clip moves: on the next tick the label is already the
  // clue's, and the sound stays silent.
  if (clip->currentLabel() != looks.clue && !sound.empty()) body.soundPlaySet(sound);
  clip->gotoAndStop(looks.clue);
  return true;
}

void holdHintDragLookOutSet(rt::Clip* clip) {
  if (clip) clip->gotoAndStop(1);
}
