// Frame scripts of the safe dial: at rest on frame 1, a left turn on 2 to 7, a right turn on 8 to 13.
#include "rooms/room16/Room16DialClip.hpp"

#include "rooms/room16/Room16RightWallView.hpp"
#include "shell/owner.hpp"

Room16DialClip::Room16DialClip() {
  auto finish = [this] {
    stop();
    if (auto* view = ownerUp<Room16RightWallView>(this, 2)) view->safeDialTurnFinishCheck();
  };
  addFrameScript(1, [this] { stop(); });
  addFrameScript(2, [this] { play(); });
  addFrameScript(L_LAST, finish);
  addFrameScript(L_LAST + 1, [this] { play(); });
  addFrameScript(R_LAST, finish);
}
