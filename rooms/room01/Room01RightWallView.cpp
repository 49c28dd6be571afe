// Room 1's right wall view.
#include "rooms/room01/Room01RightWallView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/RoomBody.hpp"
#include "rooms/room01/Room01Stage.hpp"

// Runs the right wall: the darts, the frame with its hidden clue, the rack with its keypad case,
// and the door. Handlers move to a close-up or act inside it, and pickups hand over a callback
// that redraws only what changed. The case goes from closed to code entry to open through the
// shared keypadBox functions, all working on the current close-up picture. The frame's clue is
// shown by a press and hidden again by the release.
Room01RightWallView::Room01RightWallView() : PlaceView(Shape::CloseUps) {
  onMain("darts_btn", &Room01RightWallView::moveDartsSet);
  onMain("frame_btn", &Room01RightWallView::moveFrameSet);
  onMain("rack_btn", &Room01RightWallView::moveRackSet);
  onMain("door_btn", &Room01RightWallView::moveDoorSet);
  onZoom("dart_btn", &Room01RightWallView::itemDartCheck);
  onZoom("case_input_btn", &Room01RightWallView::caseInputViewCheck);
  onZoom("case_open_btn", &Room01RightWallView::caseOpenCheck);
  onZoom("case_close_btn", &Room01RightWallView::caseCloseCheck);
  onZoom("coin_btn", &Room01RightWallView::itemCoinCheck);
  onZoom("candy1_btn", &Room01RightWallView::candy01GetCheck);
  // door_btn is wired twice: on the wall it opens the close-up, inside the close-up it goes to
  // doorOpenCheck.
  onZoom("door_btn", &Room01RightWallView::doorOpenCheck);
}


void Room01RightWallView::viewMainPlaceCheck() {
  stage().viewDartCheck(part(main_mc(), "dart_mc"));
  stage().viewCandyVisibleCheck(part(main_mc(), "candy1_mc"));
}

void Room01RightWallView::moveDartsSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  stage().viewDartCheck(part(zoom_mc(), "dart_mc"));
}

void Room01RightWallView::moveFrameSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewFrameCheck();
}

void Room01RightWallView::moveRackSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewRackCheck();
}

// The door has one closed look: opening its close-up draws nothing.
void Room01RightWallView::moveDoorSet(const std::string& name) { systemZoomPlaceMoveSet(name); }

void Room01RightWallView::viewFrameCheck() {
  rt::Clip* frame = zoom_mc();
  holdHintArmSet(part(frame, "magnify_btn"), this, &Room01RightWallView::frameMagnifyBtnPress,
                 &Room01RightWallView::frameMagnifyBtnOut, &Room01RightWallView::addEventMagnifyBtnRemoveSet);
  // The clue starts hidden on each opening, so it appears only through frameMagnifyBtnPress.
  if (rt::DisplayObject* clue = part(frame, "magnify_mc")) clue->setVisible(false);
}

void Room01RightWallView::viewRackCheck() {
  // Opening the rack shows the case closed, whatever look it had on an earlier visit.
  viewRackCaseCloseCheck();
  stage().viewCandyVisibleCheck(part(zoom_mc(), "candy1_mc"));
}

void Room01RightWallView::viewRackCaseCloseCheck() { keypadBoxCloseSet(zoom_mc()); }
// This look is drawn both when the case is opened and again after the coin is taken.
void Room01RightWallView::viewRackCaseOpenCheck() { keypadBoxOpenSet(zoom_mc(), "coin01", "coin"); }

void Room01RightWallView::itemDartCheck() {
  itemPickSet("dart", [this] { stage().viewDartCheck(part(zoom_mc(), "dart_mc")); }, true);
}

void Room01RightWallView::caseInputViewCheck() { keypadInputViewSet(zoom_mc()); }

// The code read, the magnifier is retired if still held, and whatever was in hand is put away.
void Room01RightWallView::inputKeta4ClearCheck() {
  // In any other state both calls are skipped, so an item already at 2 is not marked used again.
  if (room().itemState("magnify") == 1) {
    room().itemStateSet("magnify", 2);
    room().itemUsedSet();
  }
  // This runs whether or not the magnifier was retired.
  keypadBoxClearSet(zoom_mc());
}

void Room01RightWallView::caseOpenCheck() {
  viewRackCaseOpenCheck();
  soundPlaySet("se_open01");
}

void Room01RightWallView::caseCloseCheck() {
  viewRackCaseCloseCheck();
  soundPlaySet("se_open01");
}

void Room01RightWallView::itemCoinCheck() {
  // The redraw calls viewRackCaseOpenCheck directly: caseOpenCheck would also play the opening
  // sound.
  itemPickSet("coin01", [this] { viewRackCaseOpenCheck(); }, false);
}

void Room01RightWallView::candy01GetCheck() {
  // Only the candy is redrawn; viewRackCheck would shut the case as well.
  candyPickSet(1, [this] { stage().viewCandyVisibleCheck(part(zoom_mc(), "candy1_mc")); }, true);
}

// The clue beside the pressed button shows only with the magnifier in hand; each such press marks step 8.
void Room01RightWallView::frameMagnifyBtnPress(rt::Event& e) {
  // The clue is looked up through the pressed button's parent, the same way frameMagnifyBtnOut
  // finds it to hide it.
  holdHintItemShowSet(room(), part(e.currentTarget->parent(), "magnify_mc"), "magnify", 8);
}

void Room01RightWallView::frameMagnifyBtnOut(rt::Event& e) {
  // No item is asked about here: hiding a clue that was never shown changes nothing.
  if (rt::DisplayObject* clue = part(e.currentTarget->parent(), "magnify_mc")) clue->setVisible(false);
}

void Room01RightWallView::addEventMagnifyBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
