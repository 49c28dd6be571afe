// Room 2's door place view.
#include "rooms/room02/Room02DoorView.hpp"

Room02DoorView::Room02DoorView() : PlaceView(Shape::CloseUps) {
  onMain("door_btn", [this](rt::DisplayObject&) { doorOpenCheck(); });
  onMain("frame_btn", [this](rt::DisplayObject& b) { moveFrameSet(b.name()); });
  onZoom("frame_lock_btn", [this](rt::DisplayObject&) { frameLockCheck(); });
  onZoom("screw_btn", [this](rt::DisplayObject&) { frameScrewCheck(); });
  onZoom("frame_open_btn", [this](rt::DisplayObject&) { frameOpenCheck(); });
  onZoom("frame_close_btn", [this](rt::DisplayObject&) { frameCloseCheck(); });
  onZoom("coin_btn", [this](rt::DisplayObject&) { itemCoinCheck(); });
}

void Room02DoorView::viewMainPlaceCheck() {
  stage().viewFrameScrewCheck(part(main_mc(), "screw_mc"));
  stage().viewFrameCoinCheck(part(main_mc(), "coin_mc"));
}

void Room02DoorView::moveFrameSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewFrameCheck();
}

// The lid is shut on every entry: frame 1 while screwed, "unlock" once the screws are out.
void Room02DoorView::viewFrameCheck() {
  stage().viewFrameScrewCheck(zoom_mc());
  stage().viewFrameCoinCheck(part(zoom_mc(), "coin_mc"));
}

void Room02DoorView::frameLockCheck() { soundPlaySet("se_lock01"); }

// The screwdriver unscrews the frame in one tap and marks nothing; without it the screws are locked.
void Room02DoorView::frameScrewCheck() {
  if (!itemUseOnceSet("screwdriver01", [this] { viewFrameCheck(); }, true)) soundPlaySet("se_lock01");
}

void Room02DoorView::frameOpenCheck() {
  zoom_mc()->gotoAndStop("open");
  stage().viewFrameCoinCheck(part(zoom_mc(), "coin_mc"));
  soundPlaySet("se_open01");
}

void Room02DoorView::frameCloseCheck() {
  viewFrameCheck();
  soundPlaySet("se_open01");
}

void Room02DoorView::itemCoinCheck() {
  itemPickSet("coin01", [this] { stage().viewFrameCoinCheck(part(zoom_mc(), "coin_mc")); }, true);
}
