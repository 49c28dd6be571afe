// Frame scripts of the balloon clip; its parent is room 1's left wall view.
#include "rooms/room01/BalloonClip.hpp"

#include "rooms/room01/Room01LeftWallView.hpp"

BalloonClip::BalloonClip() {
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] { play(); });
  addFrameScript(FINISH_FRAME, [this] {
    if (auto* view = dynamic_cast<Room01LeftWallView*>(parent())) view->balloonBreakFinishCheck(this);
    stop();
  });
  addFrameScript(FINISH_FRAME + 1, [this] { stop(); });
}
