// Room 6's left wall view.
#include "rooms/room06/Room06LeftWallView.hpp"

#include "rooms/engine/RoomBody.hpp"

// Runs the left wall's two exchanges: the keypad code opens the cabinet that holds the hat, and
// the balance takes the apple and gives the coin. Main-picture taps on either open a close-up and
// draw it; taps inside that use or pick an item redraw through a callback. The pieces link to
// other places: the apple comes from the right wall, the hat goes on the centre view's hook and
// the coin into the candy machine.
Room06LeftWallView::Room06LeftWallView() : PlaceView(Shape::CloseUps) {
  onMain("candy2_btn", [this](rt::DisplayObject&) { candy02GetCheck(); });
  onMain("cabinet_btn", [this](rt::DisplayObject& b) { moveCabinetSet(b.name()); });
  onMain("balance_btn", [this](rt::DisplayObject& b) { moveBalanceSet(b.name()); });
  onZoom("cabinet_input_btn", [this](rt::DisplayObject&) { cabinetInputViewCheck(); });
  onZoom("cabinet_open_btn", [this](rt::DisplayObject&) { cabinetOpenCheck(); });
  onZoom("cabinet_close_btn", [this](rt::DisplayObject&) { cabinetCloseCheck(); });
  onZoom("hat_btn", [this](rt::DisplayObject&) { itemHatCheck(); });
  onZoom("apple_btn", [this](rt::DisplayObject&) { balanceAppleCheck(); });
  onZoom("coin_btn", [this](rt::DisplayObject&) { itemCoinCheck(); });
}

void Room06LeftWallView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewCabinetHatCheck(part(pic, "hat_mc"));
  stage().viewBalanceCheck(part(pic, "balance_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy2_mc"));
}

void Room06LeftWallView::moveCabinetSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCabinetCloseCheck();
}

void Room06LeftWallView::moveBalanceSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewBalanceCheck();
}

// The closed cabinet shows the hat behind its glass until the hat is taken.
void Room06LeftWallView::viewCabinetCloseCheck() {
  keypadBoxCloseSet(zoom_mc());
  stage().viewCabinetHatCheck(part(zoom_mc(), "hat_mc"));
}

void Room06LeftWallView::viewCabinetOpenCheck() { keypadBoxOpenSet(zoom_mc(), "hat", "hat"); }
void Room06LeftWallView::viewBalanceCheck() { stage().viewBalanceCheck(zoom_mc()); }

void Room06LeftWallView::viewBalanceAllCheck() {
  viewBalanceCheck();
  stage().viewRoomAllCheck();
}

void Room06LeftWallView::candy02GetCheck() {
  // Passing true leaves the overview's candy to the stage, so the callback has just this place's
  // picture to redraw.
  candyPickSet(2, [this] { viewMainPlaceCheck(); }, true);
}

void Room06LeftWallView::cabinetInputViewCheck() { keypadInputViewSet(zoom_mc()); }

// The code retires no item here and marks nothing: taking the hat does.
void Room06LeftWallView::inputKeta4ClearCheck() {
  // Goes through this view's own closed drawing, not keypadBoxCloseSet alone, so that the hat
  // behind the glass is redrawn with the unlocked cabinet.
  viewCabinetCloseCheck();
  soundPlaySet("se_unlock01");
}

void Room06LeftWallView::cabinetOpenCheck() {
  viewCabinetOpenCheck();
  soundPlaySet("se_open01");
}

void Room06LeftWallView::cabinetCloseCheck() {
  viewCabinetCloseCheck();
  soundPlaySet("se_open01");
}

void Room06LeftWallView::itemHatCheck() {
  itemPickSet("hat", [this] { viewCabinetOpenCheck(); }, true);
}

// Silent without the apple in hand.
void Room06LeftWallView::balanceAppleCheck() {
  // Step 4 is given here because Room06Body's mark tables lack it: its items and candies cover 0
  // to 3, 5, 6, 8 and 9, and the pencil's use in the centre view passes 7.
  itemUseOnceSet("apple", [this] { viewBalanceCheck(); }, true, "se_object01", 4);
}

void Room06LeftWallView::itemCoinCheck() {
  itemPickSet("coin01", [this] { viewBalanceCheck(); }, true);
}
