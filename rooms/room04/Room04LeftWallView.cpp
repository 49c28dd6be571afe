// Room 4's left wall view.
#include "rooms/room04/Room04LeftWallView.hpp"

#include "rooms/engine/RoomBody.hpp"

// Taps on the wall picture take candy 3 or open the desk, machine, book or clock, and taps inside
// a close-up pick up or use what is there. Each handler passes a redraw callback along with the
// item or candy, so the picture is drawn again from the room's records and the view keeps no state
// of its own. The book goes through two steps: key02 unlocks it, then its own button opens it and
// gives access to the coin.
Room04LeftWallView::Room04LeftWallView() : PlaceView(Shape::CloseUps) {
  onMain("candy3_btn", [this](rt::DisplayObject&) { candy03GetCheck(); });
  onMain("desk_btn", [this](rt::DisplayObject& b) { moveDeskSet(b.name()); });
  onMain("machine_btn", [this](rt::DisplayObject& b) { moveMachineSet(b.name()); });
  onMain("book_btn", [this](rt::DisplayObject& b) { moveBookSet(b.name()); });
  onMain("clock_btn", [this](rt::DisplayObject& b) { moveClockSet(b.name()); });
  onZoom("parts_btn", [this](rt::DisplayObject&) { itemPartsCheck(); });
  onZoom("coin_btn", [this](rt::DisplayObject&) { machineCoinCheck(); });
  onZoom("gacha_btn", [this](rt::DisplayObject&) { machineGachaCheck(); });
  onZoom("candy5_btn", [this](rt::DisplayObject&) { candy05GetCheck(); });
  onZoom("book_key_btn", [this](rt::DisplayObject&) { bookKeyHoleCheck(); });
  onZoom("book_open_btn", [this](rt::DisplayObject&) { bookOpenCheck(); });
  onZoom("book_close_btn", [this](rt::DisplayObject&) { bookCloseCheck(); });
  // Close-up handlers are registered by button name alone, with no close-up named, so the book's
  // coin needs a different name from the machine's coin_btn.
  onZoom("coin_get_btn", [this](rt::DisplayObject&) { itemCoinCheck(); });
}

// Only props whose look can change on the wall picture are drawn; the book's lock state shows in
// its close-up alone.
void Room04LeftWallView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewDeskPartsCheck(part(pic, "parts_mc"));
  stage().viewCandyMachineCheck(part(pic, "machine_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy3_mc"));
}

void Room04LeftWallView::moveDeskSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDeskCheck();
}

void Room04LeftWallView::moveMachineSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCandyMachineCheck();
}

void Room04LeftWallView::moveBookSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  // The book is shown closed on every entry, even if it was left open, but it stays unlocked once
  // key02 has been used.
  viewBookCloseCheck();
}

// The clock is a picture only: nothing to draw, nothing to tap.
void Room04LeftWallView::moveClockSet(const std::string& name) { systemZoomPlaceMoveSet(name); }

void Room04LeftWallView::viewDeskCheck() { stage().viewDeskPartsCheck(part(zoom_mc(), "parts_mc")); }
// In the close-up the machine is the whole picture, while on the wall it is the child machine_mc;
// the same stage method draws both.
void Room04LeftWallView::viewCandyMachineCheck() { stage().viewCandyMachineCheck(zoom_mc()); }

void Room04LeftWallView::viewBookCloseCheck() {
  RoomStage::viewFrameSet(zoom_mc(), room().checkerUsedItem("key02") ? "unlock" : "");
}

void Room04LeftWallView::viewBookOpenCheck() { containerOpenSet(zoom_mc(), room().checkerGetItem("coin01"), "coin"); }

void Room04LeftWallView::candy03GetCheck() {
  candyPickSet(3, [this] { viewMainPlaceCheck(); }, true);
}

void Room04LeftWallView::itemPartsCheck() {
  itemPickSet("parts01", [this] { viewDeskCheck(); }, true);
}

void Room04LeftWallView::candy05GetCheck() {
  candyPickSet(5, [this] { viewCandyMachineAllCheck(); }, false);
}

// The keyhole only unlocks: with the key in hand it turns ("se_unlock01"), at any other time it is locked
// to the touch, even once the book is unlocked; opening is the book's own button.
void Room04LeftWallView::bookKeyHoleCheck() {
  if (!itemUseOnceSet("key02", [this] { viewBookCloseCheck(); }, false, "se_unlock01")) soundPlaySet("se_lock01");
}

// Nothing here tests whether key02 was used, so the open button must be reachable only on the
// book's "unlock" frame.
void Room04LeftWallView::bookOpenCheck() {
  viewBookOpenCheck();
  soundPlaySet("se_book");
}

void Room04LeftWallView::bookCloseCheck() {
  viewBookCloseCheck();
  soundPlaySet("se_book");
}

void Room04LeftWallView::itemCoinCheck() {
  // Redraws the open page rather than the closed cover, so the book stays open and shows that the
  // coin is gone. The overview has no copy of this coin, hence the false.
  itemPickSet("coin01", [this] { viewBookOpenCheck(); }, false);
}
