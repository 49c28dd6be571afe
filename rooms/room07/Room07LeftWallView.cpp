// Room 7's left wall view.
#include "rooms/room07/Room07LeftWallView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/RoomBody.hpp"

// Runs three close-ups, each opened by a move handler that changes place and then redraws from the
// body's state. The picks and the use of the part hand over a redraw as a callback, so the open
// close-up follows the change. The device adds a press cycle: viewDeviceCheck arms the switch, a
// press stores the start position and begins a check on each frame, and the release ends it. Those
// steps share device_hint_ypos.
Room07LeftWallView::Room07LeftWallView() : PlaceView(Shape::CloseUps) {
  onMain("knife_btn", &Room07LeftWallView::moveKnifeSet);
  onMain("shelf_btn", &Room07LeftWallView::moveShelfSet);
  onMain("device_btn", &Room07LeftWallView::moveDeviceSet);
  onZoom("knife_input_btn", &Room07LeftWallView::knifeInputViewCheck);
  // Same name as the button on the main picture, but in the close-up it takes the knife instead of
  // opening the box's view.
  onZoom("knife_btn", &Room07LeftWallView::itemKnifeCheck);
  onZoom("candy4_btn", &Room07LeftWallView::candy04GetCheck);
  onZoom("parts_btn", &Room07LeftWallView::devicePartsCheck);
}

void Room07LeftWallView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewKnifeCheck(part(pic, "knife_mc"));
  stage().viewDeviceCheck(part(pic, "device_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy4_mc"));
}

void Room07LeftWallView::moveKnifeSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewKnifeCheck();
}

void Room07LeftWallView::moveShelfSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewShelfCheck();
}

void Room07LeftWallView::moveDeviceSet(const std::string& name) {
  // Clears a start position left by an earlier press, so the close-up opens with the drag idle.
  device_hint_ypos = 0;
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

// The box's close-up is the box itself: closed with its keypad, then open with the knife, then empty.
void Room07LeftWallView::viewKnifeCheck() { stage().viewKnifeCheck(zoom_mc()); }
void Room07LeftWallView::viewShelfCheck() { stage().viewCandyVisibleCheck(part(zoom_mc(), "candy4_mc")); }

// Only the fitted device ("setting") has a live switch.
void Room07LeftWallView::viewDeviceCheck() {
  rt::Clip* device = zoom_mc();
  stage().viewDeviceCheck(device);
  // Reads the label the stage has just set, so this test must stay after the redraw.
  if (device->currentLabel() != "setting") return;
  auto* hint = device->childAs<rt::Clip>("hint_mc");
  if (!hint) return;
  hint->gotoAndStop(1);
  holdHintArmSet(hint->child("hint_btn"), this, &Room07LeftWallView::deviceHintBtnPress,
                 &Room07LeftWallView::deviceHintBtnOut, &Room07LeftWallView::addEventHintBtnRemoveSet);
}

void Room07LeftWallView::knifeInputViewCheck() { keypadInputViewSet(zoom_mc()); }

// The box opens at once: the redraw takes it (and the keypad) off its closed frame.
void Room07LeftWallView::inputKeta4ClearCheck() {
  viewKnifeCheck();
  // The overview has its own copy of the box, which would otherwise still look closed.
  stage().viewRoomAllCheck();
  soundPlaySet("se_unlock01");
}

void Room07LeftWallView::itemKnifeCheck() {
  itemPickSet("knife01", [this] { viewKnifeCheck(); }, true);
}

void Room07LeftWallView::candy04GetCheck() {
  candyPickSet(4, [this] { viewShelfCheck(); }, true);
}

// Silent with anything but the part in hand.
void Room07LeftWallView::devicePartsCheck() {
  // Once the part counts as used, the redraw finds the "setting" frame and arms the switch without
  // leaving the close-up.
  itemUseOnceSet("parts02", [this] { viewDeviceCheck(); }, true, "se_object01", 7);
}

void Room07LeftWallView::deviceHintBtnPress(rt::Event& e) {
  rt::DisplayObject* btn = e.currentTarget;
  // The listener sits on the button, but the drag is measured and drawn on its parent, the switch
  // clip.
  rt::Clip* hint = btn->parent() ? btn->parent()->asClip() : nullptr;
  if (!hint) return;
  // Fixed once per press: each later tick compares the current position with this start.
  device_hint_ypos = holdHintDragPos(*hint, DragWay::Down);
  holdHintDragLookPressSet(hint, switch_looks_);
  btn->addListener(rt::ev::ENTER_FRAME, this, &Room07LeftWallView::deviceHintViewCheck);
}

// Marked on every tick the code shows; marking again changes nothing.
void Room07LeftWallView::deviceHintViewCheck(rt::Event& e) {
  rt::Clip* hint = e.currentTarget->parent() ? e.currentTarget->parent()->asClip() : nullptr;
  if (!hint) return;
  bool passed = holdHintDragPassed(device_hint_ypos, holdHintDragPos(*hint, DragWay::Down), DragWay::Down);
  if (holdHintDragLookTickSet(room(), hint, passed, "se_balloon", switch_looks_)) room().hintStepMarkSet(DEVICE_HINT_STEP);
}

void Room07LeftWallView::deviceHintBtnOut(rt::Event& e) {
  rt::DisplayObject* btn = e.currentTarget;
  device_hint_ypos = 0;
  holdHintDragLookOutSet(btn->parent() ? btn->parent()->asClip() : nullptr);
  // Must name the same event and method as the addListener call in the press, or the check would
  // keep running after the release.
  btn->removeListener(rt::ev::ENTER_FRAME, this, &Room07LeftWallView::deviceHintViewCheck);
}

void Room07LeftWallView::addEventHintBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
