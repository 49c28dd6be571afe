// Room 17's book view. The dish keeps the look drawn on entry: the book's pages redraw nothing.
#include "rooms/room17/Room17BookView.hpp"

Room17BookView::Room17BookView() : PlaceView(Shape::SinglePicture) {
  onMain("book_open_btn", &Room17BookView::bookOpenCheck);
  onMain("book_close_btn", &Room17BookView::bookCloseCheck);
}

void Room17BookView::viewMainPlaceCheck() { stage().viewDishCheck(part(main_mc(), "dish_mc")); }

void Room17BookView::bookOpenCheck() {
  main_mc()->gotoAndStop("open");
  soundPlaySet("se_open02");
}

void Room17BookView::bookCloseCheck() {
  main_mc()->gotoAndStop(1);
  soundPlaySet("se_book");
}
