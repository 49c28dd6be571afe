// Room 3's right wall view.
#include "rooms/room03/Room03RightWallView.hpp"

#include "rooms/engine/DragFrameHint.hpp"
#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/LockButtons.hpp"
#include "rooms/engine/names.hpp"

// Taps on the wall picture either work the gift box in place or open the device or desk close-up,
// and the handlers in those close-ups pick up items, fit the lamp string or turn the lock's
// colours. What lasts, such as the solved lock, the used string and the taken candies, is kept by
// the room body, and the view methods redraw from it through the stage. The colours being tried
// and the hint's press position belong to this view and start afresh on entering the device.
// Solving the device is what makes candy 3 appear on the desk.
Room03RightWallView::Room03RightWallView() : PlaceView(Shape::CloseUps) {
  onMain("box_move_btn", [this](rt::DisplayObject&) { boxMoveCheck(); });
  onMain("box_back_btn", [this](rt::DisplayObject&) { boxBackCheck(); });
  onMain("candy5_btn", [this](rt::DisplayObject&) { candy05GetCheck(); });
  onMain("device_btn", [this](rt::DisplayObject& b) { moveDeviceSet(b.name()); });
  onMain("desk_btn", [this](rt::DisplayObject& b) { moveDeskSet(b.name()); });
  onZoom("string_btn", [this](rt::DisplayObject& b) { deviceStringCheck(b); });
  onZoom("scissors_btn", [this](rt::DisplayObject&) { itemScissorsCheck(); });
  onZoom("candy3_btn", [this](rt::DisplayObject&) { candy03GetCheck(); });
}

void Room03RightWallView::viewMainPlaceCheck() {
  viewDeskCheck(main_mc());
  stage().viewDeviceCheck(part(main_mc(), "device_mc"));
}

// The wall picture and the desk close-up both carry scissors_mc and candy3_mc, so one method draws
// either of them, depending on the picture passed in.
void Room03RightWallView::viewDeskCheck(rt::DisplayObject* picture) {
  stage().viewItemVisibleCheck(part(picture, "scissors_mc"), "scissors01");
  stage().viewDeskCandyCheck(part(picture, "candy3_mc"));
}

void Room03RightWallView::viewDeskMainCheck() {
  viewDeskCheck(zoom_mc());
  // The desk close-up has its own copy of the device, which must show the same lock and string
  // state as the one on the wall.
  stage().viewDeviceCheck(part(zoom_mc(), "device_mc"));
}

void Room03RightWallView::viewDeskAllCheck() {
  viewDeskMainCheck();
  stage().viewRoomAllCheck();
}

void Room03RightWallView::viewBoxCandyCheck() { containerOpenSet(main_mc(), room().checkerGetCandy(5), "candy"); }

void Room03RightWallView::moveDeviceSet(const std::string& name) {
  // A half-entered combination is dropped here: colours left at 2, 0, 1, 0 on one visit are 0, 0,
  // 0, 0 on the next. This has to come before viewDeviceCheck, which hands the array to the colour
  // buttons.
  device_hint_ypos = 0;
  device_input_array = {0, 0, 0, 0};
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

void Room03RightWallView::moveDeskSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDeskMainCheck();
}

// Gives null when the close-up has no string_mc or it is not a clip, so callers test the result
// before using it. The clip can be there and still be hidden, as it is until string01 has been
// used.
rt::Clip* Room03RightWallView::attachedString() const {
  auto* string = part(zoom_mc(), "string_mc");
  return string ? string->asClip() : nullptr;
}

// The hint is armed even while the string is hidden: hidden, it cannot be pressed. The lock is armed only
// while the device still shows its locked frame.
void Room03RightWallView::viewDeviceCheck() {
  rt::Clip* device = zoom_mc();
  stage().viewDeviceCheck(device);
  rt::Clip* string = attachedString();
  holdHintArmSet(part(string, "hint_btn"), this, &Room03RightWallView::deviceHintBtnPress,
                 &Room03RightWallView::deviceHintBtnOut, &Room03RightWallView::addEventHintBtnRemoveSet);
  // The socket and the hanging string exclude each other. The stage call above has just set the
  // string's visibility from the body, so this test must stay after it.
  if (rt::DisplayObject* socket = part(device, "string_btn"); socket && string && string->visible())
    socket->setVisible(false);
  if (device->currentFrame() == 1) deviceLockArmSet(*device);
}

// The buttons start on value 0 with the input: drawing them from it changes nothing on entry.
void Room03RightWallView::deviceLockArmSet(rt::Clip& device) {
  cyclerArmSet(device, "c", device_input_array, CyclerForm::A, this, &Room03RightWallView::deviceColorBtnClick,
               &Room03RightWallView::addEventColorBtnRemoveSet);
  auto* ok = device.childAs<rt::Clip>("ok_btn");
  if (!ok) return;
  ok->setHandCursor(true);
  ok->setMouseChildren(false);
  listenUntilRemoved(ok, this, {{rt::ev::TAP, &Room03RightWallView::deviceOkBtnClick}},
                     &Room03RightWallView::addEventOkBtnRemoveSet);
}

void Room03RightWallView::boxMoveCheck() { viewBoxCandyCheck(); }
// The open and closed box are frames of the whole wall picture, not of a clip of its own, so
// putting the box back means sending main_mc to frame 1.
void Room03RightWallView::boxBackCheck() { main_mc()->gotoAndStop(1); }

// The overview does not show candy 5, so it is not redrawn.
void Room03RightWallView::candy05GetCheck() {
  candyPickSet(5, [this] { viewBoxCandyCheck(); }, false);
}

void Room03RightWallView::deviceStringCheck(rt::DisplayObject& socket) {
  // Only the two clips that change are switched here. Calling viewDeviceCheck instead would also
  // arm the hint and the lock a second time on the same buttons.
  itemUseOnceSet("string01", [this, &socket] {
    socket.setVisible(false);
    if (rt::Clip* string = attachedString()) string->setVisible(true);
  }, true, "se_object01", 5);
}

void Room03RightWallView::itemScissorsCheck() {
  itemPickSet("scissors01", [this] { viewDeskMainCheck(); }, true);
}

void Room03RightWallView::candy03GetCheck() {
  candyPickSet(3, [this] { viewDeskMainCheck(); }, true);
}

// Form A: 0, 1, 2, 3, 4, 0 ...; silent, and nothing is checked until ok_btn.
void Room03RightWallView::deviceColorBtnClick(rt::Event& e) {
  // Prefix, array and form match those given to cyclerArmSet, so stepping and first drawing agree.
  // Five taps on one button take it through 1, 2, 3 and 4 back to 0.
  if (auto* btn = dynamic_cast<rt::Clip*>(e.currentTarget))
    cyclerStepSet(*btn, "c", device_input_array, CyclerForm::A, COLOR_MAX);
}

// A wrong check keeps the colours, so the player goes on turning; the right one drops candy 3 on the desk.
void Room03RightWallView::deviceOkBtnClick(rt::Event&) {
  Room03Body& b = body();
  bool opened = lockCheckSet(b.frog_device_array, device_input_array, b.frog_device_lock, [this] {
    // The close-up plays its "drop" animation instead of being redrawn, since viewDeviceCheck
    // would jump it straight to "unlock". The overview is redrawn from frog_device_lock, so the
    // flag has to be set by the time this runs.
    zoom_mc()->gotoAndPlay("drop");
    stage().viewRoomAllCheck();
  });
  // The hint step is marked only by a check that opened the lock, not by a wrong attempt.
  if (opened) b.hintStepMarkSet(6);
}

void Room03RightWallView::addEventColorBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
void Room03RightWallView::addEventOkBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }

void Room03RightWallView::deviceHintBtnPress(rt::Event& e) {
  rt::DisplayObject* btn = e.currentTarget;
  device_hint_ypos = holdHintDragPos(*btn->parent(), DragWay::Down);
  // The pull is measured frame by frame, and only between press and release, against the position
  // stored just above.
  btn->addListener(rt::ev::ENTER_FRAME, this, &Room03RightWallView::deviceHintViewCheck);
}

// Pulled more than 10 px down, the string shows its clue with "se_balloon" each time it leaves its rest.
void Room03RightWallView::deviceHintViewCheck(rt::Event& e) {
  rt::DisplayObject* btn = e.currentTarget;
  int y = holdHintDragPos(*btn->parent(), DragWay::Down);
  holdHintDragFrameTickSet(room(), btn->parent()->asClip(), holdHintDragPassed(device_hint_ypos, y, DragWay::Down),
                           "se_balloon");
}

void Room03RightWallView::deviceHintBtnOut(rt::Event& e) {
  rt::DisplayObject* btn = e.currentTarget;
  device_hint_ypos = 0;
  if (rt::Clip* string = btn->parent()->asClip()) string->gotoAndStop(1);
  // Without this the frame check would go on after the release and measure the pointer against 0,
  // so the clue could show with nobody pulling the string.
  btn->removeListener(rt::ev::ENTER_FRAME, this, &Room03RightWallView::deviceHintViewCheck);
}

void Room03RightWallView::addEventHintBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
