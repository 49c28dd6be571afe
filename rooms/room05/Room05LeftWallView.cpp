// Room 5's left wall view.
#include "rooms/room05/Room05LeftWallView.hpp"

#include "rooms/engine/RoomBody.hpp"

// Connects the left wall's buttons to the door, the keypad case and the frog's trade of water for
// a coin. A tap on the main picture opens a close-up, and the case and frog are then drawn from
// the body's state; a tap that uses or picks something hands over a callback that redraws the
// close-up. The class adds no state of its own: used and taken items live in the body, and the
// frog is drawn by the stage's rules.
Room05LeftWallView::Room05LeftWallView() : PlaceView(Shape::CloseUps) {
  onMain("door_btn", [this](rt::DisplayObject& b) { moveDoorSet(b.name()); });
  onMain("case_btn", [this](rt::DisplayObject& b) { moveCaseSet(b.name()); });
  onMain("frog_btn", [this](rt::DisplayObject& b) { moveFrogSet(b.name()); });
  onZoom("door_btn", [this](rt::DisplayObject&) { doorOpenCheck(); });
  onZoom("case_input_btn", [this](rt::DisplayObject&) { caseInputViewCheck(); });
  onZoom("case_open_btn", [this](rt::DisplayObject&) { caseOpenCheck(); });
  onZoom("case_close_btn", [this](rt::DisplayObject&) { caseCloseCheck(); });
  onZoom("jewel_btn", [this](rt::DisplayObject&) { itemJewelCheck(); });
  onZoom("water_btn", [this](rt::DisplayObject&) { frogWaterCheck(); });
  onZoom("coin_btn", [this](rt::DisplayObject&) { itemCoinCheck(); });
  onZoom("candy1_btn", [this](rt::DisplayObject&) { candy01GetCheck(); });
}

void Room05LeftWallView::viewMainPlaceCheck() { stage().viewFrogCheck(part(main_mc(), "frog_mc")); }

// The door has one closed look: opening its close-up draws nothing.
void Room05LeftWallView::moveDoorSet(const std::string& name) { systemZoomPlaceMoveSet(name); }

void Room05LeftWallView::moveCaseSet(const std::string& name) {
  // The drawing below works on zoom_mc(), so the move to this close-up has to come first.
  systemZoomPlaceMoveSet(name);
  viewCaseCloseCheck();
}

void Room05LeftWallView::moveFrogSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewFrogCheck();
}

void Room05LeftWallView::viewCaseCloseCheck() { keypadBoxCloseSet(zoom_mc()); }
void Room05LeftWallView::viewCaseOpenCheck() { keypadBoxOpenSet(zoom_mc(), "jewel01", "jewel"); }

void Room05LeftWallView::viewFrogCheck() {
  stage().viewFrogCheck(zoom_mc());
  stage().viewCandyVisibleCheck(part(zoom_mc(), "candy1_mc"));
}

// Serves the water, coin and candy 1 taps, whose results also show on the overview: the close-up
// is redrawn first, then the stage's copies.
void Room05LeftWallView::viewFrogAllCheck() {
  viewFrogCheck();
  stage().viewRoomAllCheck();
}

void Room05LeftWallView::caseInputViewCheck() { keypadInputViewSet(zoom_mc()); }

// This case retires no item: the code's clue is read without one.
void Room05LeftWallView::inputKeta4ClearCheck() { keypadBoxClearSet(zoom_mc()); }

void Room05LeftWallView::caseOpenCheck() {
  viewCaseOpenCheck();
  soundPlaySet("se_open01");
}

void Room05LeftWallView::caseCloseCheck() {
  viewCaseCloseCheck();
  soundPlaySet("se_open01");
}

void Room05LeftWallView::itemJewelCheck() {
  // Redraws the open look, as the jewel is taken from the open case; viewCaseCloseCheck here would
  // shut it under the player. The overview needs no redraw, since viewRoomAllCheck draws neither
  // case nor jewel.
  itemPickSet("jewel01", [this] { viewCaseOpenCheck(); }, false);
}

void Room05LeftWallView::frogWaterCheck() {
  itemUseOnceSet("water01", [this] { viewFrogAllCheck(); }, false, "se_water02");
}

void Room05LeftWallView::itemCoinCheck() {
  itemPickSet("coin01", [this] { viewFrogAllCheck(); }, false);
}

void Room05LeftWallView::candy01GetCheck() {
  candyPickSet(1, [this] { viewFrogAllCheck(); }, false);
}
