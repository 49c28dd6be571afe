// Room 12's table view.
#include "rooms/room12/Room12TableView.hpp"

// Taking the paper or candy 3 from the table's single picture leads to one shared redraw.
Room12TableView::Room12TableView() : PlaceView(Shape::SinglePicture) {
  onMain("paper_btn", &Room12TableView::itemPaperCheck);
  onMain("candy3_btn", &Room12TableView::candy03GetCheck);
}

void Room12TableView::viewMainPlaceCheck() {
  stage().viewTablePaperCheck(part(main_mc(), "paper_mc"));
  stage().viewCandyVisibleCheck(part(main_mc(), "candy3_mc"));
}

void Room12TableView::viewMainPlaceAllCheck() {
  viewMainPlaceCheck();
  // The overview has its own paper_mc and candy3_mc, which would otherwise still show what was
  // just taken.
  stage().viewRoomAllCheck();
}

void Room12TableView::itemPaperCheck() {
  itemPickSet("paper01", [this] { viewMainPlaceAllCheck(); }, false);
}

void Room12TableView::candy03GetCheck() {
  candyPickSet(3, [this] { viewMainPlaceAllCheck(); }, false);
}
