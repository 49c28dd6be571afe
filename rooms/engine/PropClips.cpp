// Frame scripts of the door and candy-machine clips; the parent is the place view that shows them.
#include "rooms/engine/PropClips.hpp"

#include "rooms/engine/PlaceView.hpp"

namespace {
// Null when the direct parent is no place view; the callbacks are then skipped, and the clip still
// plays on to its stop.
PlaceView* viewOf(rt::DisplayObject* clip) { return dynamic_cast<PlaceView*>(clip->parent()); }
}  // namespace

EscapeClip::EscapeClip() {
  // Holds the door at rest until doorOpenCheck sends it to "escape".
  addFrameScript(1, [this] { stop(); });
  addFrameScript(6, [this] { play(); });
  addFrameScript(SOUND_FRAME, [this] {
    if (PlaceView* v = viewOf(this)) v->escapeSoundSet();
  });
  addFrameScript(ENDING_FRAME, [this] {
    if (PlaceView* v = viewOf(this)) v->goEndingCheck();
    stop();
  });
}

GachaClip::GachaClip() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(11, [this] { play(); });
  addFrameScript(SOUND_FRAME, [this] {
    if (PlaceView* v = viewOf(this)) v->machineGachaSoundSet();
  });
  addFrameScript(FINISH_FRAME, [this] {
    // Hands back the leave button and the taps that machineGachaCheck took away when the turn
    // began.
    if (PlaceView* v = viewOf(this)) v->machineGachaFinishSet(this);
    stop();
  });
  addFrameScript(FINISH_FRAME + 1, [this] { stop(); });
}
