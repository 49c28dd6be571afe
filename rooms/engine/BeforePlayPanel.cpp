// The before-play panel and the hotspot button.
#include "rooms/engine/BeforePlayPanel.hpp"

#include "rooms/engine/RoomBody.hpp"
#include "rooms/engine/wiring.hpp"
#include "shell/owner.hpp"

// Set-up waits for frame 1 because the room body is found through the parent, which a clip under
// construction does not have yet.
BeforePlayPanel::BeforePlayPanel() {
  addFrameScript(1, [this] {
    root_mc = ownerUp<RoomBody>(this, 1);
    startPlaySet();
    stop();
  });
}

void BeforePlayPanel::startPlaySet() {
  listenUntilRemoved(require("start_btn"), this, {{rt::ev::TAP, &BeforePlayPanel::startBtnClick}},
                     &BeforePlayPanel::addEventStartBtnRemoveSet);
}

void BeforePlayPanel::addEventStartBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }

// The panel closes even when no room body was found; only the music is then left out.
void BeforePlayPanel::startBtnClick(rt::Event&) {
  setVisible(false);
  gotoAndStop("empty");
  if (root_mc) root_mc->bgmPlaySet();
}

HotspotButton::HotspotButton() {
  addFrameScript(1, [this] { setAlpha(0); });
}
