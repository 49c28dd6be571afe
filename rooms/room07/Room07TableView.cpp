// Room 7's table view.
#include "rooms/room07/Room07TableView.hpp"

// Offers candy 3 on the main picture and the cake in a close-up, where using the knife uncovers
// the coin and a second click takes it.
Room07TableView::Room07TableView() : PlaceView(Shape::CloseUps) {
  onMain("candy3_btn", &Room07TableView::candy03GetCheck);
  onMain("cake_btn", &Room07TableView::moveCakeSet);
  onZoom("knife_btn", &Room07TableView::cakeKnifeCheck);
  onZoom("coin_btn", &Room07TableView::itemCoinCheck);
}

void Room07TableView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  // The device and the machine have no buttons here; they only mirror state that other places
  // change.
  stage().viewDeviceCheck(part(pic, "device_mc"));
  stage().viewCandyMachineCheck(part(pic, "machine_mc"));
  stage().viewCakeCheck(part(pic, "cake_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy3_mc"));
}

void Room07TableView::moveCakeSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCakeCheck();
}

void Room07TableView::viewCakeCheck() { stage().viewCakeCheck(zoom_mc()); }

void Room07TableView::candy03GetCheck() {
  candyPickSet(3, [this] { viewMainPlaceCheck(); }, true);
}

// Cutting marks nothing: taking the coin does.
void Room07TableView::cakeKnifeCheck() {
  // With knife01 used and coin01 not yet taken, the redraw moves the cake to "coin"; taking the
  // coin then gives "empty".
  itemUseOnceSet("knife01", [this] { viewCakeCheck(); }, true, "se_object01");
}

void Room07TableView::itemCoinCheck() {
  itemPickSet("coin01", [this] { viewCakeCheck(); }, true);
}
