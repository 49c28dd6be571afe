// The candy panel's redraw and key making, and the candy pick-up effect.
#include "rooms/engine/CandyPanel.hpp"

#include <string>

#include "rooms/engine/RoomBody.hpp"
#include "rooms/engine/wiring.hpp"
#include "shell/owner.hpp"

// The panel rests on frame 1 until candyGetCheck sends it to "making". The animation then plays
// its two sounds at frames 35 and 79 and halts at KEY_FRAME, where the key button is armed.
CandyPanel::CandyPanel() {
  addFrameScript(1, [this] {
    root_mc = ownerUp<RoomBody>(this, 1);
    startSystemCandySet();
    stop();
  });
  addFrameScript(2, [this] { play(); });
  addFrameScript(35, [this] { candyKeyMakingSound01Set(); });
  addFrameScript(79, [this] { candyKeyMakingSound02Set(); });
  addFrameScript(KEY_FRAME, [this] {
    candyKeyMakingFinish();
    stop();
  });
  addFrameScript(KEY_FRAME + 1, [this] { stop(); });
}

void CandyPanel::startSystemCandySet() { candyViewSet(); }

// Slot i always shows candy i: frame i + 1 once found, frame 1 before; its picture in either case.
void CandyPanel::candyViewSet() {
  if (!root_mc) return;
  for (int i = 1; i <= CANDY_MAX; ++i) {
    auto* cell = childAs<rt::Clip>("c" + std::to_string(i) + "_mc");
    // candy_array is read from index 1, so slot i needs at least i + 1 entries: with five entries,
    // slots 1 to 4 are drawn and slot 5 is left as it is.
    if (!cell || static_cast<int>(root_mc->candy_array.size()) <= i) continue;
    // Candy 3, once found, shows frame 4.
    cell->gotoAndStop(root_mc->checkerGetCandy(i) ? i + 1 : 1);
    const std::string& name = root_mc->candy_array[i].candy_name;
    if (!name.empty()) cell->require<rt::Clip>("image_mc")->gotoAndStop(name);
  }
}

// The argument is ignored, as the redraw covers all slots. Every call made with all five found
// starts the making again from its first frame.
void CandyPanel::candyGetCheck(int) {
  candyViewSet();
  if (checkerAllCandyGet()) gotoAndPlay("making");
}

// Without a room body the answer is false, so the key making cannot start.
bool CandyPanel::checkerAllCandyGet() const {
  if (!root_mc) return false;
  for (int i = 1; i <= CANDY_MAX; ++i)
    if (!root_mc->checkerGetCandy(i)) return false;
  return true;
}

void CandyPanel::candyKeyMakingSound01Set() {
  if (root_mc) root_mc->soundPlaySet("se_candy_comp01");
}

void CandyPanel::candyKeyMakingSound02Set() {
  if (root_mc) root_mc->soundPlaySet("se_candy_comp02");
}

void CandyPanel::candyKeyMakingFinish() {
  setHandCursor(true);
  listenUntilRemoved(require("candy_key_btn"), this, {{rt::ev::TAP, &CandyPanel::candyKeyBtnClick}},
                     &CandyPanel::addEventCandyKeyRemoveSet);
}

void CandyPanel::addEventCandyKeyRemoveSet(rt::Event& e) { removeListenersSet(e, this); }

// The key goes to the room body before the panel moves to "empty" and hides.
void CandyPanel::candyKeyBtnClick(rt::Event&) {
  if (root_mc) root_mc->itemGetSet("candy_key");
  gotoAndStop("empty");
  setVisible(false);
}

// The effect is removed only when its direct parent is the RoomBody; under another parent it just
// stops on its last frame.
CandyGet::CandyGet() {
  addFrameScript(LAST_FRAME, [this] {
    if (auto* body = dynamic_cast<RoomBody*>(parent())) body->candyEffectRemoveSet(this);
    stop();
  });
}
