// Room 16's table view.
#include "rooms/room16/Room16TableView.hpp"

#include "rooms/room16/Room16Body.hpp"

// Offers the ruler on the main picture and the frog's trade in its close-up. The frog's picture
// follows the states of cup01, cup02 and spoon01, so each handler changes an item first and then
// redraws the close-up and the overview.
Room16TableView::Room16TableView() : PlaceView(Shape::CloseUps) {
  onMain("ruler_btn", &Room16TableView::itemRulerCheck);
  onMain("frog_btn", &Room16TableView::moveFrogSet);
  onZoom("cup_set_btn", &Room16TableView::frogCupSetCheck);
  onZoom("cup_get_btn", &Room16TableView::itemCupCheck);
  onZoom("spoon_btn", &Room16TableView::itemSpoonCheck);
}

void Room16TableView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewDollsCheck(part(pic, "dolls_mc"));
  stage().viewSafeCheck(part(pic, "safe_mc"));
  stage().viewCandyMachineCheck(part(pic, "machine_mc"));
  stage().viewTeaMachineCheck(part(pic, "tea_mc"));
  stage().viewCannedCheck(part(pic, "canned_mc"));
  stage().viewRulerCheck(part(pic, "ruler_mc"));
  stage().viewFrogCheck(part(pic, "frog_mc"));
}

void Room16TableView::moveFrogSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewFrogCheck();
}

void Room16TableView::viewFrogCheck() {
  rt::Clip* frog = zoom_mc();
  stage().viewFrogCheck(frog);
  stage().viewSafeCheck(part(frog, "safe_mc"));
  stage().viewCandyMachineCheck(part(frog, "machine_mc"));
}

void Room16TableView::viewFrogAllCheck() {
  viewFrogCheck();
  stage().viewRoomAllCheck();
}

void Room16TableView::itemRulerCheck() {
  itemPickSet("ruler", [this] { viewMainPlaceCheck(); }, true);
}

// The frog trades only for the filled cup; the empty one just stands before it.
void Room16TableView::frogCupSetCheck() {
  // The filled cup is tried first and ends the call if accepted; the stage then draws "spoon".
  if (itemUseOnceSet("cup02", [this] { viewFrogAllCheck(); }, false, "se_unlock01")) return;
  if (!room().checkerUsingItem("cup01")) return;
  // The state is set before the redraw, which shows "cup" for it; the hand is emptied because the
  // cup now stands at the frog.
  room().itemStateSet("cup01", Room16Body::CUP_AT_FROG);
  room().itemUsedSet();
  viewFrogAllCheck();
  soundPlaySet("se_open02");
}

// The body lists CUP_AT_FROG among cup01's returnable states, so the empty cup can be taken back.
void Room16TableView::itemCupCheck() {
  itemPickSet("cup01", [this] { viewFrogAllCheck(); }, false);
}

void Room16TableView::itemSpoonCheck() {
  itemPickSet("spoon01", [this] { viewFrogAllCheck(); }, false);
}
