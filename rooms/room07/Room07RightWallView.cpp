// Room 7's right wall view.
#include "rooms/room07/Room07RightWallView.hpp"

#include "rooms/engine/ClipButton.hpp"
#include "rooms/engine/names.hpp"

Room07RightWallView::Room07RightWallView() : PlaceView(Shape::CloseUps) {
  dial_looks_.max = MOVE_MAX;
  onMain("frog_btn", &Room07RightWallView::moveFrogSet);
  onMain("bookshelf_btn", &Room07RightWallView::moveBookshelfSet);
  for (const char* name : {"a1_btn", "a2_btn", "a3_btn", "a4_btn"}) onZoom(name, &Room07RightWallView::frogArwBtnClick);
  onZoom("candy5_btn", &Room07RightWallView::candy05GetCheck);
  onZoom("book_btn", &Room07RightWallView::bookshelfBookCheck);
  onZoom("parts_btn", &Room07RightWallView::itemPartsCheck);
}

void Room07RightWallView::viewMainPlaceCheck() {
  stage().viewFrogCheck(part(main_mc(), "frog_mc"));
  stage().viewBookshelfCheck(part(main_mc(), "bookshelf_mc"));
}

void Room07RightWallView::moveFrogSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewFrogCheck();
}

void Room07RightWallView::moveBookshelfSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewBookshelfCheck();
}

// The dials rest on their stored values; the OK button is live only on the closed frog (frame 1).
void Room07RightWallView::viewFrogCheck() {
  rt::Clip* frog = zoom_mc();
  stage().viewFrogCheck(frog);
  dialCyclerRestSet(*frog, dial_looks_, body().frog_input_array);
  if (frog->currentFrame() != 1) return;
  clipButtonArmSet(frog->child("ok_btn"), this, &Room07RightWallView::frogOkBtnClick,
                   &Room07RightWallView::addEventOkBtnRemoveSet);
}

void Room07RightWallView::viewBookshelfCheck() { stage().viewBookshelfCheck(zoom_mc()); }

// Silent and unchecked: the dials turn whether or not the frog is open, and never close it.
void Room07RightWallView::frogArwBtnClick(rt::DisplayObject& btn) {
  dialCyclerStepSet(btn, dial_looks_, body().frog_input_array);
}

// A wrong setting keeps the dials where they are.
void Room07RightWallView::frogOkBtnClick(rt::Event&) {
  Room07Body& b = body();
  lockCheckSet(b.frog_pass_array, b.frog_input_array, b.frog_pass_lock, [this] {
    viewFrogCheck();
    stage().viewRoomAllCheck();
  }, "se_object01");
}

void Room07RightWallView::addEventOkBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }

void Room07RightWallView::candy05GetCheck() {
  candyPickSet(5, [this] { viewFrogCheck(); }, true);
}

void Room07RightWallView::bookshelfBookCheck() {
  itemUseOnceSet("book01", [this] { viewBookshelfCheck(); }, true, "se_unlock01", 5);
}

void Room07RightWallView::itemPartsCheck() {
  itemPickSet("parts02", [this] { viewBookshelfCheck(); }, true);
}
