// Room 6's right wall view.
#include "rooms/room06/Room06RightWallView.hpp"

#include "rooms/engine/names.hpp"
#include "rooms/engine/wiring.hpp"

// Handles the right wall's door, pose lock and candy 1. Opening the lock's close-up draws it and,
// while it is still locked, arms its figures and check button; presses then change the poses kept
// in the body, and the check button compares them with the answer. A match redraws the close-up
// and the overview, and the apple is picked from that same close-up.
Room06RightWallView::Room06RightWallView() : PlaceView(Shape::CloseUps) {
  onMain("candy1_btn", [this](rt::DisplayObject&) { candy01GetCheck(); });
  onMain("door_btn", [this](rt::DisplayObject& b) { moveDoorSet(b.name()); });
  onMain("device_btn", [this](rt::DisplayObject& b) { moveDeviceSet(b.name()); });
  onZoom("door_btn", [this](rt::DisplayObject&) { doorOpenCheck(); });
  onZoom("apple_btn", [this](rt::DisplayObject&) { itemAppleCheck(); });
}

void Room06RightWallView::viewMainPlaceCheck() {
  stage().viewDeviceCheck(part(main_mc(), "device_mc"));
  stage().viewCandyVisibleCheck(part(main_mc(), "candy1_mc"));
}

void Room06RightWallView::moveDoorSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDoorCheck();
}

void Room06RightWallView::moveDeviceSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

void Room06RightWallView::viewDoorCheck() {
  // The hook and pencil change in the centre view, so their copies in the door's picture are drawn
  // afresh when it opens.
  stage().viewHookCheck(part(zoom_mc(), "hook_mc"));
  stage().viewStandCheck(part(zoom_mc(), "pencil_mc"));
}

// Only the locked lock (frame 1) has figures to arm.
void Room06RightWallView::viewDeviceCheck() {
  stage().viewDeviceCheck(zoom_mc());
  // The frame is read after the stage has set it; testing earlier would judge the lock by its
  // previous look.
  if (zoom_mc()->currentFrame() == 1) deviceArmSet();
}

void Room06RightWallView::viewDeviceAllCheck() {
  viewDeviceCheck();
  stage().viewRoomAllCheck();
}

void Room06RightWallView::deviceArmSet() {
  rt::Clip* device = zoom_mc();
  if (rt::DisplayObject* ok = part(device, "ok_btn")) {
    ok->setHandCursor(true);
    // With the children deaf to the mouse, a tap on the button's artwork targets the button
    // itself.
    if (auto* c = ok->asContainer()) c->setMouseChildren(false);
    listenUntilRemoved(ok, this, {{rt::ev::TAP, &Room06RightWallView::deviceOkBtnClick}},
                       &Room06RightWallView::addEventOkBtnRemoveSet);
  }
  // The body's own array is handed over, so the poses outlast the close-up's clips.
  pressCyclerArmSet(*device, looks_, body().device_input_array, this, &Room06RightWallView::deviceMoveBtnPress,
                    &Room06RightWallView::deviceMoveBtnOut, &Room06RightWallView::addEventMoveBtnRemoveSet);
}

void Room06RightWallView::candy01GetCheck() {
  candyPickSet(1, [this] { viewMainPlaceCheck(); }, true);
}

void Room06RightWallView::itemAppleCheck() {
  itemPickSet("apple", [this] { viewDeviceCheck(); }, true);
}

// Figure N turns at the press (entry N - 1 of the poses), silently; the check waits for ok_btn.
void Room06RightWallView::deviceMoveBtnPress(rt::Event& e) {
  if (e.currentTarget) pressCyclerPressSet(*e.currentTarget, looks_, body().device_input_array, MOVE_MAX);
}

void Room06RightWallView::deviceMoveBtnOut(rt::Event& e) {
  if (e.currentTarget) pressCyclerOutSet(*e.currentTarget, looks_, body().device_input_array);
}

// A wrong set keeps the poses.
void Room06RightWallView::deviceOkBtnClick(rt::Event&) {
  Room06Body& b = body();
  // With the answer 2, 4, 1, 3 from startGameSet, the third figure must show pose 1; the starting
  // 0, 0, 0, 0 is right for no figure.
  lockCheckSet(b.device_pass_array, b.device_input_array, b.device_pass_lock, [this] { viewDeviceAllCheck(); });
}

void Room06RightWallView::addEventMoveBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
void Room06RightWallView::addEventOkBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
