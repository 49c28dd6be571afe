// Room 15's table view.
#include "rooms/room15/Room15TableView.hpp"

#include "rooms/engine/RoomBody.hpp"

// Runs the table's candy 4 and its close-ups of the magazine and the case. Both containers have an
// open and a closed view method, and the open one also serves as the redraw after a pick-up, so
// the container stays open once emptied. The magazine opens at a tap, while the case goes through
// itemLockSet with the key.
Room15TableView::Room15TableView() : PlaceView(Shape::CloseUps) {
  onMain("candy4_btn", &Room15TableView::candy04GetCheck);
  onMain("magazine_btn", &Room15TableView::moveMagazineSet);
  onMain("case_btn", &Room15TableView::moveCaseSet);
  onZoom("magazine_open_btn", &Room15TableView::magazineOpenCheck);
  onZoom("magazine_close_btn", &Room15TableView::magazineCloseCheck);
  onZoom("candy5_btn", &Room15TableView::candy05GetCheck);
  onZoom("case_open_btn", &Room15TableView::caseOpenCheck);
  onZoom("case_close_btn", &Room15TableView::caseCloseCheck);
  onZoom("coin_btn", &Room15TableView::itemCoinCheck);
}

void Room15TableView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewCaseCoinCheck(part(pic, "coin_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy4_mc"));
}

// The magazine always shows closed on entry.
void Room15TableView::moveMagazineSet(const std::string& name) { systemZoomPlaceMoveSet(name); }

void Room15TableView::moveCaseSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  // Follows the move so that it draws the case; the coin may have been taken since the last entry.
  viewCaseCloseCheck();
}

void Room15TableView::viewMagazineOpenCheck() { containerOpenSet(zoom_mc(), room().checkerGetCandy(5), "candy"); }
void Room15TableView::viewMagazineCloseCheck() { RoomStage::viewFrameSet(zoom_mc(), ""); }
void Room15TableView::viewCaseOpenCheck() { containerOpenSet(zoom_mc(), room().checkerGetItem("coin01"), "coin"); }

// Closed is frame 1 whether or not the key has turned; the coin shows through until taken.
void Room15TableView::viewCaseCloseCheck() {
  RoomStage::viewFrameSet(zoom_mc(), "");
  stage().viewCaseCoinCheck(part(zoom_mc(), "coin_mc"));
}

void Room15TableView::candy04GetCheck() {
  // Candy 4 is in the main picture and in the overview; the callback redraws the main picture, and
  // true is passed.
  candyPickSet(4, [this] { viewMainPlaceCheck(); }, true);
}

void Room15TableView::magazineOpenCheck() { viewMagazineOpenCheck(); }
void Room15TableView::magazineCloseCheck() { viewMagazineCloseCheck(); }

void Room15TableView::candy05GetCheck() {
  candyPickSet(5, [this] { viewMagazineOpenCheck(); }, false);
}

void Room15TableView::caseOpenCheck() {
  // The opening is handed over as a callback rather than called here, so it is left to itemLockSet
  // to run it.
  itemLockSet("key04", [this] { viewCaseOpenCheck(); });
}

void Room15TableView::caseCloseCheck() {
  viewCaseCloseCheck();
  soundPlaySet("se_open01");
}

void Room15TableView::itemCoinCheck() {
  // The overview draws no coin, so false is passed.
  itemPickSet("coin01", [this] { viewCaseOpenCheck(); }, false);
}
