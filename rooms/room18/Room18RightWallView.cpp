// Room 18's right wall view. Only this view draws the gift box; it opens and closes in silence.
#include "rooms/room18/Room18RightWallView.hpp"

#include "rooms/engine/RoomBody.hpp"

// Turns taps on candy 3 and the gift box into pickups and redraws. Main-picture taps take the
// candy or zoom in on the box; close-up taps take the ribbon or candy 5, or switch the box between
// closed and open. No member records that the box is open.
Room18RightWallView::Room18RightWallView() : PlaceView(Shape::CloseUps) {
  onMain("candy3_btn", &Room18RightWallView::candy03GetCheck);
  onMain("box_btn", &Room18RightWallView::moveBoxSet);
  onZoom("ribbon_btn", &Room18RightWallView::itemRibbonCheck);
  onZoom("box_open_btn", &Room18RightWallView::boxOpenCheck);
  onZoom("box_close_btn", &Room18RightWallView::boxCloseCheck);
  onZoom("candy5_btn", &Room18RightWallView::candy05GetCheck);
}

void Room18RightWallView::viewMainPlaceCheck() {
  viewBoxCheck(part(main_mc(), "box_mc"));
  stage().viewCandyVisibleCheck(part(main_mc(), "candy3_mc"));
}

// One rule for both the small box and the close-up, so they agree: "unlock" once ribbon01 has been
// taken.
void Room18RightWallView::viewBoxCheck(rt::DisplayObject* box) const {
  RoomStage::viewFrameSet(box, room().checkerGetItem("ribbon01") ? "unlock" : "");
}

void Room18RightWallView::moveBoxSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewBoxCloseCheck();
}

void Room18RightWallView::viewBoxCloseCheck() { viewBoxCheck(zoom_mc()); }
void Room18RightWallView::viewBoxOpenCheck() { containerOpenSet(zoom_mc(), room().checkerGetCandy(5), "candy"); }

void Room18RightWallView::candy03GetCheck() {
  candyPickSet(3, [this] { viewMainPlaceCheck(); }, true);
}

void Room18RightWallView::itemRibbonCheck() {
  itemPickSet("ribbon01", [this] { viewBoxCloseCheck(); }, true);
}

void Room18RightWallView::boxOpenCheck() { viewBoxOpenCheck(); }
void Room18RightWallView::boxCloseCheck() { viewBoxCloseCheck(); }

void Room18RightWallView::candy05GetCheck() {
  // Redraws the open box, since the candy is taken from inside; viewBoxCloseCheck here would shut
  // it.
  candyPickSet(5, [this] { viewBoxOpenCheck(); }, false);
}
