// Room 14's table view.
#include "rooms/room14/Room14TableView.hpp"

// Handles the two pick-ups on the table's single picture. Both hand over a callback that redraws
// the table and then the overview, because the overview has its own copies of the matchbox and
// candy 1.
Room14TableView::Room14TableView() : PlaceView(Shape::SinglePicture) {
  onMain("matchbox_btn", &Room14TableView::itemMatchboxCheck);
  onMain("candy1_btn", &Room14TableView::candy01GetCheck);
}

void Room14TableView::viewMainPlaceCheck() {
  stage().viewMatchboxCheck(part(main_mc(), "matchbox_mc"));
  stage().viewCandyVisibleCheck(part(main_mc(), "candy1_mc"));
}

void Room14TableView::viewMainPlaceAllCheck() {
  viewMainPlaceCheck();
  stage().viewRoomAllCheck();
}

void Room14TableView::itemMatchboxCheck() {
  itemPickSet("matchbox", [this] { viewMainPlaceAllCheck(); }, false);
}

void Room14TableView::candy01GetCheck() {
  candyPickSet(1, [this] { viewMainPlaceAllCheck(); }, false);
}
