// Room 9's right wall view.
#include "rooms/room09/Room09RightWallView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/TurnDrag.hpp"

// Runs the right wall: candy 3, the lamp's hidden code and the turntable puzzle. Opening a
// close-up first moves there, then draws it and arms its press handlers. The turntable goes from
// bare to record to coin to empty; the stage picks that frame from the body's state, so handlers
// change the state and then redraw. A drag lives in two fields of this view, from the press that
// starts it to the release that judges it.
Room09RightWallView::Room09RightWallView() : PlaceView(Shape::CloseUps) {
  onMain("candy3_btn", &Room09RightWallView::candy03GetCheck);
  onMain("light_btn", &Room09RightWallView::moveLightSet);
  onMain("turntable_btn", &Room09RightWallView::moveTurntableSet);
  onZoom("record_set_btn", &Room09RightWallView::recordSetCheck);
  onZoom("coin_btn", &Room09RightWallView::itemCoinCheck);
}

void Room09RightWallView::viewMainPlaceCheck() {
  stage().viewTurntableCheck(part(main_mc(), "turntable_mc"));
  stage().viewCandyVisibleCheck(part(main_mc(), "candy3_mc"));
}

void Room09RightWallView::moveLightSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewLightCheck();
}

void Room09RightWallView::moveTurntableSet(const std::string& name) {
  // A drag cut off by leaving the close-up must not carry over, or a release with no new press
  // would be judged.
  disc_turn_flag = false;
  systemZoomPlaceMoveSet(name);
  viewTurntableCheck();
}

void Room09RightWallView::viewLightCheck() {
  rt::Clip* light = zoom_mc();
  // The code starts covered on every opening, before the button that reveals it is armed.
  if (rt::DisplayObject* clue = part(light, "hint_mc")) clue->setVisible(false);
  holdHintArmSet(part(light, "hint_btn"), this, &Room09RightWallView::lightHintBtnPress,
                 &Room09RightWallView::lightHintBtnOut, &Room09RightWallView::addEventHintBtnRemoveSet);
}

// The disc takes presses only while the record lies on it unturned.
void Room09RightWallView::viewTurntableCheck() {
  rt::Clip* turntable = zoom_mc();
  stage().viewTurntableCheck(turntable);
  // The label is read after the stage has set the frame; bare, coin and empty frames leave here
  // with no drag armed.
  if (turntable->currentLabel() != "record") return;
  turnDragArmSet(part(turntable, "disc_mc"), this, &Room09RightWallView::discTurnDragStart,
                 &Room09RightWallView::discTurnDragEnd, &Room09RightWallView::addEventDiscRemoveSet);
}

void Room09RightWallView::candy03GetCheck() {
  candyPickSet(3, [this] { viewMainPlaceCheck(); }, true);
}

void Room09RightWallView::recordSetCheck() {
  itemUseOnceSet("record01", [this] { viewTurntableCheck(); }, true, "se_object01", 5);
}

void Room09RightWallView::itemCoinCheck() {
  itemPickSet("coin01", [this] { viewTurntableCheck(); }, true);
}

// Only with the sunglasses in hand does the glare give way to the code; every such press marks step 3.
void Room09RightWallView::lightHintBtnPress(rt::Event&) {
  holdHintItemShowSet(room(), part(zoom_mc(), "hint_mc"), "sunglass01", 3);
}

void Room09RightWallView::lightHintBtnOut(rt::Event&) {
  if (rt::DisplayObject* clue = part(zoom_mc(), "hint_mc")) clue->setVisible(false);
}

void Room09RightWallView::addEventHintBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }

int Room09RightWallView::discStartRotationGet(const rt::DisplayObject& disc) const { return turnDragAngle(disc); }

void Room09RightWallView::discTurnDragStart(rt::Event& e) {
  rt::DisplayObject* disc = e.currentTarget;
  disc_turn_flag = true;
  disc_turn_start = discStartRotationGet(*disc);
  // The disc follows the pointer once per frame until discTurnDragEnd takes this listener off.
  disc->addListener(rt::ev::ENTER_FRAME, this, &Room09RightWallView::discTurnDragMove);
}

void Room09RightWallView::discTurnDragMove(rt::Event& e) { turnDragFollowSet(*e.currentTarget, disc_turn_start); }

// Judged where the disc stands: half round, give or take ten degrees, frees the coin; else it snaps back.
void Room09RightWallView::discTurnDragEnd(rt::Event& e) {
  // An end with no drag under way is ignored, so one press is judged at most once.
  if (!disc_turn_flag) return;
  rt::DisplayObject* disc = e.currentTarget;
  disc_turn_flag = false;
  // Following stops before the judging; otherwise the next frame would turn the disc away from the
  // angle set below.
  disc->removeListener(rt::ev::ENTER_FRAME, this, &Room09RightWallView::discTurnDragMove);
  // A disc let go at 172 degrees is 8 short of half round and passes; at 150 it is 30 short and
  // returns to 0.
  if (!turnDragHalfTurned(disc->rotation())) {
    disc->setRotation(0);
    return soundPlaySet("se_button01");
  }
  // Set before the redraws: both the close-up and the overview choose the coin frame from this
  // flag.
  body().turntable_lock = true;
  viewTurntableCheck();
  stage().viewRoomAllCheck();
  soundPlaySet("se_unlock01");
}

void Room09RightWallView::addEventDiscRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
