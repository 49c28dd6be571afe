// The frame form of the drag-gated hold hint.
#include "rooms/engine/DragFrameHint.hpp"

#include "rooms/engine/RoomBody.hpp"

void holdHintDragFrameTickSet(RoomBody& body, rt::Clip* clue, bool passed, const std::string& sound) {
  if (!clue) return;
  if (!passed) {
    clue->gotoAndStop(1);
    return;
  }
  if (clue->currentFrame() == 1 && !sound.empty()) body.soundPlaySet(sound);
  clue->gotoAndStop(DRAG_CLUE_FRAME);
}
