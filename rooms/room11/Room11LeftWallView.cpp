// Room 11's left wall view.
#include "rooms/room11/Room11LeftWallView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/RoomBody.hpp"

// Runs the left wall's four close-ups: bookshelf, frog, shelf and pan. Taps pick up items, use
// them or enter the box's code, and each callback redraws the picture it touched from the room's
// state. The pumpkin picked up at the shelf is the item the frog accepts. Whether the pan's lid is
// down, lifted or turned is held only by the close-up's current frame, not by the body.
Room11LeftWallView::Room11LeftWallView() : PlaceView(Shape::CloseUps) {
  onMain("candy5_btn", &Room11LeftWallView::candy05GetCheck);
  onMain("bookshelf_btn", &Room11LeftWallView::moveBookshelfSet);
  onMain("frog_btn", &Room11LeftWallView::moveFrogSet);
  onMain("shelf_btn", &Room11LeftWallView::moveShelfSet);
  onMain("pan_btn", &Room11LeftWallView::movePanSet);
  onZoom("thermometer_btn", &Room11LeftWallView::itemThermometerCheck);
  onZoom("frog_pumpkin_btn", &Room11LeftWallView::frogPumpkinCheck);
  onZoom("coin_btn", &Room11LeftWallView::itemCoinCheck);
  onZoom("box_input_btn", &Room11LeftWallView::boxInputViewCheck);
  onZoom("pumpkin_btn", &Room11LeftWallView::itemPumpkinCheck);
  onZoom("candy4_btn", &Room11LeftWallView::candy04GetCheck);
  onZoom("pan_open_btn", &Room11LeftWallView::panOpenCheck);
  onZoom("pan_turn_btn", &Room11LeftWallView::panTurnCheck);
  onZoom("pan_close_btn", &Room11LeftWallView::panCloseCheck);
  onZoom("parts_btn", &Room11LeftWallView::itemPartsCheck);
}

void Room11LeftWallView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewThermometerCheck(part(pic, "thermometer_mc"));
  stage().viewFrogCheck(part(pic, "frog_mc"));
  stage().viewBoxCheck(part(pic, "box_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy4_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy5_mc"));
}

void Room11LeftWallView::moveBookshelfSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewBookshelfCheck();
}

void Room11LeftWallView::moveFrogSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewFrogCheck();
}

void Room11LeftWallView::moveShelfSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewShelfCheck();
}

// The pan is shown put down on every entry: nothing to draw.
void Room11LeftWallView::movePanSet(const std::string& name) { systemZoomPlaceMoveSet(name); }

void Room11LeftWallView::viewBookshelfCheck() { stage().viewThermometerCheck(part(zoom_mc(), "thermometer_mc")); }
void Room11LeftWallView::viewFrogCheck() { stage().viewFrogCheck(zoom_mc()); }

// Used once the frog has its pumpkin, since the overview has a frog to update too.
void Room11LeftWallView::viewFrogAllCheck() {
  viewFrogCheck();
  stage().viewRoomAllCheck();
}

// The box and candy 4 share this close-up, so both are redrawn whichever of them changed.
void Room11LeftWallView::viewShelfCheck() {
  stage().viewBoxCheck(zoom_mc());
  stage().viewCandyVisibleCheck(part(zoom_mc(), "candy4_mc"));
}

void Room11LeftWallView::viewShelfAllCheck() {
  viewShelfCheck();
  stage().viewRoomAllCheck();
}

// The lifted lid's spot takes the thermometer; the reading stays hidden until a press with it in hand.
void Room11LeftWallView::viewPanOpenCheck() {
  rt::Clip* pan = zoom_mc();
  // The jump comes first because the reading and its button are looked up on the frame it lands
  // on.
  pan->gotoAndStop("up");
  if (rt::DisplayObject* reading = part(pan, "hint_mc")) reading->setVisible(false);
  // Each lift of the lid arms the button again, with one handler to show the reading, one to hide
  // it and one to remove the listeners.
  holdHintArmSet(part(pan, "hint_btn"), this, &Room11LeftWallView::thermometerHintBtnPress,
                 &Room11LeftWallView::thermometerHintBtnOut, &Room11LeftWallView::addEventHintBtnRemoveSet);
}

void Room11LeftWallView::viewPanTurnCheck() {
  // Whether "parts03" has been found decides if the turned lid still shows the part, so the same
  // call serves the first look and the redraw after the pick.
  containerOpenSet(zoom_mc(), room().checkerGetItem("parts03"), "parts");
}
void Room11LeftWallView::viewPanCloseCheck() { zoom_mc()->gotoAndStop(1); }

void Room11LeftWallView::candy05GetCheck() {
  // Candy 5 sits in the main picture, not in a close-up, so that picture is the one redrawn.
  candyPickSet(5, [this] { viewMainPlaceCheck(); }, true);
}

void Room11LeftWallView::itemThermometerCheck() {
  itemPickSet("thermometer01", [this] { viewBookshelfCheck(); }, true);
}

// With anything but the pumpkin in hand the frog ignores the tap, silently.
void Room11LeftWallView::frogPumpkinCheck() {
  // The overview flag is off because viewFrogAllCheck already redraws the whole room.
  itemUseOnceSet("pumpkin01", [this] { viewFrogAllCheck(); }, false, "se_object01", STEP_FROG);
}

void Room11LeftWallView::itemCoinCheck() {
  itemPickSet("coin01", [this] { viewFrogCheck(); }, true);
}

void Room11LeftWallView::boxInputViewCheck() { keypadInputViewSet(zoom_mc()); }

// The code was read with the thermometer, so it is retired whatever is in hand, once it has been found.
void Room11LeftWallView::inputKeta4ClearCheck() {
  // The code can be entered by a player who never found the thermometer. Without this test an item
  // still lying on the bookshelf would be marked as used up.
  if (room().checkerGetItem("thermometer01")) {
    room().itemStateSet("thermometer01", 2);
    room().itemUsedSet();
  }
  // The redraw follows the item change, so the close-up and the overview are drawn from the final
  // state.
  viewShelfAllCheck();
  soundPlaySet("se_unlock01");
}

void Room11LeftWallView::itemPumpkinCheck() {
  itemPickSet("pumpkin01", [this] { viewShelfCheck(); }, true);
}

void Room11LeftWallView::candy04GetCheck() {
  candyPickSet(4, [this] { viewShelfCheck(); }, true);
}

// The overview does not show the part, so it is not redrawn.
void Room11LeftWallView::itemPartsCheck() {
  itemPickSet("parts03", [this] { viewPanTurnCheck(); }, false);
}

void Room11LeftWallView::thermometerHintBtnPress(rt::Event& e) {
  // The reading is a sibling of the pressed button, so it is reached through their common parent.
  holdHintItemShowSet(room(), part(e.currentTarget->parent(), "hint_mc"), "thermometer01", STEP_PAN_READING);
}

void Room11LeftWallView::thermometerHintBtnOut(rt::Event& e) {
  // Hiding needs no item test: if the press showed nothing, the reading is already hidden and
  // stays so.
  if (rt::DisplayObject* reading = part(e.currentTarget->parent(), "hint_mc")) reading->setVisible(false);
}

void Room11LeftWallView::addEventHintBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
