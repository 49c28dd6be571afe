// Room 8's right wall view. It marks no step of its own: the casino coin's mark is the body's.
#include "rooms/room08/Room08RightWallView.hpp"

#include "rooms/engine/StepDisplay.hpp"

Room08RightWallView::Room08RightWallView() : PlaceView(Shape::CloseUps) {
  onMain("device_btn", &Room08RightWallView::moveDeviceSet);
  onMain("globe_btn", &Room08RightWallView::moveGlobeSet);
  onZoom("step_btn", &Room08RightWallView::deviceStepBtnClick);
  onZoom("casino_coin_btn", &Room08RightWallView::itemCasinoCoinCheck);
}

void Room08RightWallView::viewMainPlaceCheck() {
  stage().viewItemVisibleCheck(part(main_mc(), "casino_coin_mc"), "casino_coin01");
}

void Room08RightWallView::moveDeviceSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

void Room08RightWallView::moveGlobeSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewGlobeCheck();
}

rt::Clip* Room08RightWallView::display() const {
  rt::DisplayObject* hint = part(zoom_mc(), "hint_mc");
  return hint ? hint->asClip() : nullptr;
}

// The display keeps nothing: every opening shows its first picture.
void Room08RightWallView::viewDeviceCheck() { stepDisplayResetSet(part(zoom_mc(), "step_btn"), display()); }

void Room08RightWallView::viewGlobeCheck() {
  stage().viewItemVisibleCheck(part(zoom_mc(), "casino_coin_mc"), "casino_coin01");
}

void Room08RightWallView::deviceStepBtnClick() {
  soundPlaySet("se_button01");
  stepDisplayNextSet(display());
}

// The overview does not show the coin, so it is not redrawn.
void Room08RightWallView::itemCasinoCoinCheck() {
  itemPickSet("casino_coin01", [this] { viewGlobeCheck(); }, false);
}
