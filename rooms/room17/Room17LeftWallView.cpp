// Room 17's left wall view.
#include "rooms/room17/Room17LeftWallView.hpp"

#include "rooms/engine/SlotDrag.hpp"
#include "rooms/engine/locks.hpp"
#include "rooms/engine/names.hpp"
#include "rooms/engine/wiring.hpp"

// Turns taps and drags on the left wall into changes of the body's arrays and item marks, then
// lets the stage redraw from that state. Three openers on the main picture lead to close-ups, and
// each close-up is drawn after the move. In the frog puzzle a press starts a drag, a frame
// listener moves the bottle, and a release or a lost finger ends in frogBottleDropSet. The drag
// flag and bottle number carry the drag between these handlers.
Room17LeftWallView::Room17LeftWallView() : PlaceView(Shape::CloseUps) {
  onMain("lip_btn", &Room17LeftWallView::moveLipSet);
  onMain("frog_btn", &Room17LeftWallView::moveFrogSet);
  onMain("machine_btn", &Room17LeftWallView::moveMachineSet);
  for (int i = 1; i <= Room17Body::LIP_COUNT; ++i)
    onZoom("lip" + std::to_string(i) + "_btn", &Room17LeftWallView::lipLengthCheck);
  onZoom("frog_lock_btn", &Room17LeftWallView::frogLockCheck);
  onZoom("bottle_btn", &Room17LeftWallView::itemBottleCheck);
  onZoom("coin_btn", &Room17LeftWallView::machineCoinCheck);
  onZoom("gacha_btn", &Room17LeftWallView::machineGachaCheck);
  onZoom("candy5_btn", &Room17LeftWallView::candy05GetCheck);
}

void Room17LeftWallView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewLipCheck(part(pic, "lip_mc"));
  stage().viewFrogCheck(part(pic, "frog_mc"));
  stage().viewCandyMachineCheck(part(pic, "machine_mc"));
}

void Room17LeftWallView::moveLipSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  stage().viewLipCheck(zoom_mc());
}

void Room17LeftWallView::moveFrogSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewFrogCheck();
}

void Room17LeftWallView::moveMachineSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  stage().viewCandyMachineCheck(zoom_mc());
}

// The puzzle frame arms the drag; once solved the close-up holds nothing to drag.
void Room17LeftWallView::viewFrogCheck() {
  rt::Clip* frog = zoom_mc();
  stage().viewFrogCheck(frog);
  if (frog->currentFrame() != 1) return;
  // Each redraw of the unsolved puzzle starts with no drag, so a leftover flag cannot block the
  // next press in zoomPlacePress.
  drag_bottle_flag = false;
  if (rt::DisplayObject* drag = part(frog, "drag_mc")) drag->setVisible(false);
  listenUntilRemoved(frog, this,
                     {{rt::ev::PRESS, &Room17LeftWallView::zoomPlacePress},
                      {rt::ev::RELEASE, &Room17LeftWallView::frogBottleDragStop},
                      {rt::ev::ROLL_OUT, &Room17LeftWallView::frogBottleDragStop}},
                     &Room17LeftWallView::addEventDragBtnRemoveSet);
}

void Room17LeftWallView::viewFrogAllCheck() {
  viewFrogCheck();
  stage().viewRoomAllCheck();
}

// Steps one lip; each tap tests the dial anew, so a pattern left shuts its compartment again.
void Room17LeftWallView::lipLengthCheck(const std::string& name) {
  int i = nameNumber(name, "lip");
  if (i < 1 || i > Room17Body::LIP_COUNT) return;
  // A reference into the body, so the step is stored at once and the redraws and pattern checks
  // below read the new value. A tap on lip4_btn that turns 1-3-2-3 into 1-3-2-4 opens the left
  // compartment.
  int& v = body().lip_input_array[i - 1];
  v = cyclerNext(CyclerForm::A, v, LIP_MAX);
  // The room-wide refresh does not draw the lips, so the close-up needs this call of its own.
  stage().viewLipCheck(zoom_mc());
  stage().viewRoomAllCheck();
  if (stage().checkerLipLeftUnlock()) {
    soundPlaySet("se_unlock01");
    room().hintStepMarkSet(7);
  } else if (stage().checkerLipRightUnlock()) {
    room().hintStepMarkSet(9);
    soundPlaySet("se_unlock01");
  }
}

void Room17LeftWallView::frogLockCheck() { soundPlaySet("se_lock01"); }

void Room17LeftWallView::itemBottleCheck() {
  itemPickSet("bottle01", [this] { viewFrogAllCheck(); }, false);
}

void Room17LeftWallView::candy05GetCheck() {
  candyPickSet(5, [this] { stage().viewCandyMachineCheck(zoom_mc()); }, true);
}

// The listener sits on the whole frog clip, so the target's name tells stock bottles (b) from
// caged ones (c). A press during a drag is ignored, which keeps one bottle in hand.
void Room17LeftWallView::zoomPlacePress(rt::Event& e) {
  if (!e.target || drag_bottle_flag) return;
  const std::string& name = e.target->name();
  if (nameNumber(name, "b") > 0) frogStockBottleDragStart(*e.target);
  else if (nameNumber(name, "c") > 0) frogCageBottleDragStart(*e.target);
}

void Room17LeftWallView::frogStockBottleDragStart(rt::DisplayObject& btn) {
  int n = nameNumber(btn.name(), "b");
  if (n < 1 || n > Room17Body::CAGE_MAX) return;
  // Only the picture changes here: a stock bottle is in no cage, so the body has nothing to clear.
  btn.setVisible(false);
  frogBottleDragStartSet(n);
}

// The cage is empty from the press on.
void Room17LeftWallView::frogCageBottleDragStart(rt::DisplayObject& btn) {
  int i = nameNumber(btn.name(), "c");
  if (i < 1 || i > Room17Body::CAGE_MAX) return;
  // With cages 0, 3, 0, 0 a press on c2_btn reads bottle 3 and leaves four zeros. The bottle can
  // then go back into the same cage, since the drop accepts only a cage holding 0.
  int n = body().frog_input_array[i - 1];
  if (n <= 0) return;
  btn.setVisible(false);
  body().frog_input_array[i - 1] = 0;
  frogBottleDragStartSet(n);
}

void Room17LeftWallView::frogBottleDragStartSet(int n) {
  rt::Clip* frog = zoom_mc();
  drag_bottle_flag = true;
  drag_bottle_number = n;
  slotDragShowSet(part(frog, "drag_mc"), *frog, n);
  frog->addListener(rt::ev::ENTER_FRAME, this, &Room17LeftWallView::frogBottleDragMoveCheck);
}

// A finger that slid off the close-up drops the bottle where it was last drawn.
void Room17LeftWallView::frogBottleDragMoveCheck(rt::Event&) {
  rt::Clip* frog = zoom_mc();
  if (slotDragLost(*frog)) return frogBottleDropSet();
  slotDragFollowSet(part(frog, "drag_mc"), *frog);
}

void Room17LeftWallView::frogBottleDragStop(rt::Event& e) {
  // After a drop made by the frame listener the flag is already down, so a late release does
  // nothing.
  if (!drag_bottle_flag) return;
  if (e.type == rt::ev::ROLL_OUT && !slotDragLost(*zoom_mc())) return;  // left the pressed bottle only
  frogBottleDropSet();
}

void Room17LeftWallView::frogBottleDropSet() {
  rt::Clip* frog = zoom_mc();
  rt::DisplayObject* drag = part(frog, "drag_mc");
  int c = drag ? checkerCageNumber(drag) : 0;
  drag_bottle_flag = false;
  if (drag) drag->setVisible(false);
  frog->removeListener(rt::ev::ENTER_FRAME, this, &Room17LeftWallView::frogBottleDragMoveCheck);
  Room17Body& b = body();
  // A full cage refuses the bottle. Bottle 2 dropped on cage 3 is stored at index 2 if that holds
  // 0; if it holds 4, nothing is written and bottle 2 returns to the stock.
  if (c >= 1 && b.frog_input_array[c - 1] == 0) {
    b.frog_input_array[c - 1] = drag_bottle_number;
    // Judged only after a bottle is stored, and before the redraw below, which picks the solved or
    // unsolved look from this lock.
    b.frog_pass_lock = sameJoined(b.frog_pass_array, b.frog_input_array);
    soundPlaySet(b.frog_pass_lock ? "se_unlock01" : "se_open02");
  } else {
    soundPlaySet("se_button01");  // the redraw stands the bottle back in the stock row
  }
  viewFrogAllCheck();
}

int Room17LeftWallView::checkerCageNumber(rt::DisplayObject* drag) const {
  return drag ? slotDragFind(zoom_mc(), *drag, "c", Room17Body::CAGE_MAX) : 0;
}

void Room17LeftWallView::addEventDragBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
