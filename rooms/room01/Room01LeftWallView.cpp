// Room 1's left wall view.
#include "rooms/room01/Room01LeftWallView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/locks.hpp"
#include "rooms/engine/names.hpp"
#include "rooms/room01/Room01Body.hpp"
#include "rooms/room01/Room01Stage.hpp"

// Runs the left wall: buttons are wired by name to handlers that open a close-up, try an item or
// pick something up, and then redraw the picture. Shared props are drawn through the stage, so the
// wall picture and the close-ups use the same drawing code. The device's presses and hint position
// live in this view, while its solved flag lives in the room body. The balloon's burst starts in
// balloonDartCheck and ends in balloonBreakFinishCheck, which the balloon clip calls from a frame
// script.
Room01LeftWallView::Room01LeftWallView() : PlaceView(Shape::CloseUps) {
  onMain("vase_btn", &Room01LeftWallView::moveVaseSet);
  onMain("shelf_btn", &Room01LeftWallView::moveShelfSet);
  onMain("device_btn", &Room01LeftWallView::moveDeviceSet);
  onMain("balloon_btn", &Room01LeftWallView::moveBalloonSet);
  onMain("floor_btn", &Room01LeftWallView::moveFloorSet);
  onZoom("candy4_btn", &Room01LeftWallView::candy04GetCheck);
  onZoom("shelf_open_btn", &Room01LeftWallView::shelfOpenCheck);
  onZoom("shelf_close_btn", &Room01LeftWallView::shelfCloseCheck);
  onZoom("magnify_btn", &Room01LeftWallView::itemMagnifyCheck);
  onZoom("device_L_btn", &Room01LeftWallView::deviceUnlockBtnCheck);
  onZoom("device_R_btn", &Room01LeftWallView::deviceUnlockBtnCheck);
  onZoom("candy5_btn", &Room01LeftWallView::candy05GetCheck);
  // balloon_btn is wired twice: on the wall it opens the close-up, inside the close-up it tries
  // the dart.
  onZoom("balloon_btn", &Room01LeftWallView::balloonDartCheck);
  onZoom("key_btn", &Room01LeftWallView::itemKeyCheck);
}


void Room01LeftWallView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewMagnifyCheck(part(pic, "magnify_mc"));
  stage().viewDeviceCheck(part(pic, "device_mc"));
  stage().viewBalloonCheck(part(pic, "balloon_mc"));
  stage().viewFloorKeyCheck(part(pic, "key_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy4_mc"));
}

void Room01LeftWallView::moveVaseSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewVaseCheck();
}

void Room01LeftWallView::moveShelfSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewShelfCloseCheck();
}

void Room01LeftWallView::moveDeviceSet(const std::string& name) {
  device_hint_xpos = 0;
  // The window starts empty on each opening, so presses from an earlier visit cannot help complete
  // the answer.
  device_input_array.clear();
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

void Room01LeftWallView::moveBalloonSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  stage().viewBalloonCheck(zoom_mc());
}

void Room01LeftWallView::moveFloorSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  stage().viewFloorKeyCheck(part(zoom_mc(), "key_mc"));
}

void Room01LeftWallView::viewVaseCheck() { stage().viewCandyVisibleCheck(part(zoom_mc(), "candy4_mc")); }

void Room01LeftWallView::shelfPartsSet() {
  stage().viewMagnifyCheck(part(zoom_mc(), "magnify_mc"));
  stage().viewDeviceCheck(part(zoom_mc(), "device_mc"));
}

void Room01LeftWallView::viewShelfCloseCheck() {
  // The frame is set before the parts are drawn, so that they are looked up in the picture as it
  // now stands.
  zoom_mc()->gotoAndStop(1);
  shelfPartsSet();
}

void Room01LeftWallView::viewShelfOpenCheck() {
  zoom_mc()->gotoAndStop("open");
  shelfPartsSet();
}

// The device picture is the close-up itself; its L/R buttons take taps as wholes while it is locked.
void Room01LeftWallView::viewDeviceCheck() {
  rt::Clip* device = zoom_mc();
  stage().viewDeviceCheck(device);
  // Each redraw hides the hint again; it is meant to show only during a hold.
  if (rt::DisplayObject* hint = part(device, "hint_mc")) hint->setVisible(false);
  holdHintArmSet(part(device, "hint_btn"), this, &Room01LeftWallView::deviceHintBtnPress,
                 &Room01LeftWallView::deviceHintBtnOut, &Room01LeftWallView::addEventHintBtnRemoveSet);
  // The frame is read after the stage has drawn the device; on any frame but the first the L/R
  // buttons are left unarmed.
  if (device->currentFrame() != 1) return;
  for (const char* name : {"device_L_btn", "device_R_btn"}) {
    auto* btn = device->childAs<rt::Clip>(name);
    if (!btn) continue;
    btn->setHandCursor(true);
    // The clip itself then takes the tap rather than a child, and its name carries the symbol:
    // device_L_btn gives "L".
    btn->setMouseChildren(false);
  }
}

void Room01LeftWallView::candy04GetCheck() {
  // The redraw is handed over as a callback, so candyPickSet decides when it runs.
  candyPickSet(4, [this] { viewVaseCheck(); }, true);
}

void Room01LeftWallView::shelfOpenCheck() {
  itemLockSet("key01", [this] { viewShelfOpenCheck(); }, 6);
}

void Room01LeftWallView::shelfCloseCheck() {
  // Closing asks for no item, unlike opening, which goes through itemLockSet with key01.
  viewShelfCloseCheck();
  soundPlaySet("se_open01");
}

void Room01LeftWallView::itemMagnifyCheck() {
  // The redraw uses the open look, since viewShelfCloseCheck would send the picture back to frame
  // 1 and shut the shelf.
  itemPickSet("magnify", [this] { viewShelfOpenCheck(); }, false);
}

// Sliding window of six: every press sounds, the solving one with the unlock sound.
void Room01LeftWallView::deviceUnlockBtnCheck(rt::DisplayObject& btn) {
  Room01Body& b = body();
  // With the answer R,R,L,R,L,L, the presses L,R,R,L,R,L,L solve it: the seventh pushes the first
  // L out of the window, so a wrong start needs no reset.
  if (!slidingWindowPush(device_input_array, nameSymbol(btn.name()), DEVICE_INPUT_MAX, b.candy_device_array)) {
    soundPlaySet("se_button01");
    return;
  }
  // The flag goes up before the two redraws, so whatever they read from the body is already the
  // solved state.
  b.candy_device_lock = true;
  stage().viewDeviceCheck(btn.parent());
  stage().viewRoomAllCheck();
  soundPlaySet("se_unlock01");
}

void Room01LeftWallView::candy05GetCheck() {
  candyPickSet(5, [this] { viewDeviceCheck(); }, true);
}

// The dart bursts the balloon: the close-up cannot be left until the key has dropped.
void Room01LeftWallView::balloonDartCheck() {
  // Without the dart in use nothing changes, not even a sound.
  if (!room().checkerUsingItem("dart")) return;
  room().itemStateSet("dart", 2);
  room().itemUsedSet();
  // balloonBreakFinishCheck brings this button back, so the "dart" animation must run on to
  // BalloonClip::FINISH_FRAME.
  require("prev_btn")->setVisible(false);
  zoom_mc()->gotoAndPlay("dart");
  stage().viewRoomAllCheck();
  soundPlaySet("se_balloon");
  room().hintStepMarkSet(4);
}

void Room01LeftWallView::balloonBreakFinishCheck(rt::Clip* balloon) {
  require("prev_btn")->setVisible(true);
  // The clip passes itself in, so the redraw falls on the very balloon whose animation ended.
  stage().viewBalloonCheck(balloon);
  soundPlaySet("se_key_drop");
}

void Room01LeftWallView::itemKeyCheck() {
  itemPickSet("key01", [this] { stage().viewFloorKeyCheck(part(zoom_mc(), "key_mc")); }, true);
}

void Room01LeftWallView::deviceHintBtnPress(rt::Event& e) {
  rt::DisplayObject* btn = e.currentTarget;
  // The start position is measured on the button's parent, as deviceHintViewCheck does each frame,
  // so the two values can be compared.
  device_hint_xpos = holdHintDragPos(*btn->parent(), DragWay::Right);
  // The frame check runs only during the hold; deviceHintBtnOut takes it off.
  btn->addListener(rt::ev::ENTER_FRAME, this, &Room01LeftWallView::deviceHintViewCheck);
}

void Room01LeftWallView::deviceHintViewCheck(rt::Event& e) {
  rt::DisplayObject* btn = e.currentTarget;
  int x = holdHintDragPos(*btn->parent(), DragWay::Right);
  holdHintDragTickSet(room(), part(btn->parent(), "hint_mc"),
                      holdHintDragPassed(device_hint_xpos, x, DragWay::Right), "se_object01");
}

void Room01LeftWallView::deviceHintBtnOut(rt::Event& e) {
  rt::DisplayObject* btn = e.currentTarget;
  device_hint_xpos = 0;
  if (rt::DisplayObject* hint = part(btn->parent(), "hint_mc")) hint->setVisible(false);
  // Event, owner and handler must match those added at the press, or the check would go on after
  // the release.
  btn->removeListener(rt::ev::ENTER_FRAME, this, &Room01LeftWallView::deviceHintViewCheck);
}

// This takes off every listener of this view, including the frame check if the button leaves the
// display during a hold.
void Room01LeftWallView::addEventHintBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
