// The track drag's reveal, press and release.
#include "rooms/engine/TrackDrag.hpp"

void trackDragRevealSet(rt::DisplayObject* clue, double width) {
  auto* c = clue ? clue->asContainer() : nullptr;
  if (rt::DisplayObject* mask = c ? c->child("mask_mc") : nullptr) mask->setWidth(width);
}

void trackDragRestSet(rt::DisplayObject* handle, rt::DisplayObject* leftClue, rt::DisplayObject* rightClue,
                      const DragTrack& track) {
  // Both clues close before the handle is checked, so they are reset even when there is no handle.
  trackDragRevealSet(leftClue, 0);
  trackDragRevealSet(rightClue, 0);
  if (!handle) return;
  handle->setPosition(track.rest, track.y);
  handle->setAlpha(0);
}

void trackDragBeginSet(rt::DisplayObject& handle, const DragTrack& track) {
  handle.setAlpha(1);
  // The zero height keeps the handle on the track's line: with left 20 and length 100, x runs from
  // 20 to 120.
  handle.startDrag(rt::Rect{track.left, track.y, track.length, 0});
}

TrackSide trackDragTickSet(rt::DisplayObject* leftClue, rt::DisplayObject* rightClue, double start, double x) {
  // Both clues are set on every tick, so crossing the start closes the other one: with start 50, x
  // 42 opens the left by 8 and sets the right to 0.
  trackDragRevealSet(leftClue, x < start ? start - x : 0);
  trackDragRevealSet(rightClue, x > start ? x - start : 0);
  return x < start ? TrackSide::Left : x > start ? TrackSide::Right : TrackSide::None;
}

void trackDragEndSet(rt::DisplayObject& handle, rt::DisplayObject* leftClue, rt::DisplayObject* rightClue,
                     const DragTrack& track) {
  // The drag ends first, so it can't move the handle away from its rest position again.
  handle.stopDrag();
  trackDragRestSet(&handle, leftClue, rightClue, track);
}
