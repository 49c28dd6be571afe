// The track drag: a handle dragged along a straight track while it is held, uncovering one masked clue on
// each side of where the drag began, as wide as the handle stands away from there; let go, it springs back
// to rest and the clues close. Each clue holds a `mask_mc` whose width is the uncovered part.
#pragma once
#include "rt/display.hpp"

struct DragTrack {
  double left = 0;    // the handle's x at the track's left end
  double length = 0;  // how far its x may run from there
  double y = 0;       // the handle's y, held along the whole track
  double rest = 0;    // the handle's x at rest
};

enum class TrackSide { None, Left, Right };

/// Uncovers `width` pixels of the clue (0 covers it); a clue without a mask is left as it is.
void trackDragRevealSet(rt::DisplayObject* clue, double width);
/// At rest: both clues covered, the handle transparent at its rest position.
void trackDragRestSet(rt::DisplayObject* handle, rt::DisplayObject* leftClue, rt::DisplayObject* rightClue,
                      const DragTrack& track);
/// The press: the handle turns opaque and follows the finger, confined to the track.
void trackDragBeginSet(rt::DisplayObject& handle, const DragTrack& track);
/// One frame of the drag with the handle at `x`: the clue before `start` opens by start - x, the one after
/// it by x - start, the other stays covered. Returns the side the handle stands on.
TrackSide trackDragTickSet(rt::DisplayObject* leftClue, rt::DisplayObject* rightClue, double start, double x);
/// The end of the drag: the handle no longer follows the finger and the rest look returns.
void trackDragEndSet(rt::DisplayObject& handle, rt::DisplayObject* leftClue, rt::DisplayObject* rightClue,
                     const DragTrack& track);
