// Room 15's left wall view.
#include "rooms/room15/Room15LeftWallView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/names.hpp"
#include "rooms/room15/ColorKeypad.hpp"

// Runs the left wall's close-ups of the frog, the device and the trash can. Handlers change the
// body's state, then a view method sets the label of zoom_mc() from it; the methods ending in
// AllCheck redraw the overview too. The frog's colours are compared in ColorKeypad, which calls
// inputColor4ClearCheck on a match, while the dials are compared here at each tap. The frog's
// handle works through listeners: the press stores a starting x and adds a frame tick, the tick
// turns the handle, and the release handler puts it back.
Room15LeftWallView::Room15LeftWallView() : PlaceView(Shape::CloseUps) {
  onMain("candy2_btn", &Room15LeftWallView::candy02GetCheck);
  onMain("frog_btn", &Room15LeftWallView::moveFrogSet);
  onMain("device_btn", &Room15LeftWallView::moveDeviceSet);
  onMain("trash_btn", &Room15LeftWallView::moveTrashSet);
  onZoom("frog_input_btn", &Room15LeftWallView::frogInputViewCheck);
  onZoom("crayon_btn", &Room15LeftWallView::itemCrayonCheck);
  onZoom("frame_set_btn", &Room15LeftWallView::frameSetCheck);
  for (const char* name : {"frame1_btn", "frame2_btn", "frame3_btn"}) onZoom(name, &Room15LeftWallView::deviceFrameBtnClick);
  onZoom("candy3_btn", &Room15LeftWallView::candy03GetCheck);
  onZoom("trash_open_btn", &Room15LeftWallView::trashOpenCheck);
  onZoom("trash_close_btn", &Room15LeftWallView::trashCloseCheck);
  onZoom("key_btn", &Room15LeftWallView::itemKeyCheck);
}

void Room15LeftWallView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewFrogCheck(part(pic, "frog_mc"));
  stage().viewDeviceCheck(part(pic, "device_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy2_mc"));
}

void Room15LeftWallView::moveFrogSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewFrogCheck();
}

// The dials keep their values: entering shows them as they were left.
void Room15LeftWallView::moveDeviceSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

// The can always shows closed on entry.
void Room15LeftWallView::moveTrashSet(const std::string& name) { systemZoomPlaceMoveSet(name); }

// Only the open frog carries the handle.
void Room15LeftWallView::viewFrogCheck() {
  rt::Clip* frog = zoom_mc();
  stage().viewFrogCheck(frog);
  // The label was set just above from color4_pass_lock. Until the lock is solved it is neither of
  // these two, and no handle is armed.
  if (frog->currentLabel() != "crayon" && frog->currentLabel() != "empty") return;
  rt::Clip* handle = frogTurnClip();
  holdHintArmSet(handle ? handle->child("frog_turn_btn") : nullptr, this, &Room15LeftWallView::frogTurnBtnPress,
                 &Room15LeftWallView::frogTurnBtnOut, &Room15LeftWallView::addEventTurnBtnRemoveSet);
}

void Room15LeftWallView::viewFrogAllCheck() {
  viewFrogCheck();
  stage().viewRoomAllCheck();
}

void Room15LeftWallView::viewDeviceCheck() {
  rt::Clip* device = zoom_mc();
  stage().viewDeviceCheck(device);
  // Only "frame", with the picture fitted and the dials unsolved, has marks to set; the bare,
  // "candy" and "empty" looks return here.
  if (device->currentLabel() != "frame") return;
  const std::vector<int>& input = body().device_input_array;
  // Dial values count from 0 and frames from 1: values 2, 5, 3 put the marks on frames 3, 6 and 4.
  for (int n = 1; n <= static_cast<int>(input.size()); ++n)
    if (auto* mark = device->childAs<rt::Clip>("mark" + std::to_string(n) + "_mc")) mark->gotoAndStop(input[n - 1] + 1);
}

void Room15LeftWallView::viewDeviceAllCheck() {
  viewDeviceCheck();
  stage().viewRoomAllCheck();
}

void Room15LeftWallView::viewTrashOpenCheck() { containerOpenSet(zoom_mc(), room().checkerGetItem("key04"), "key"); }
void Room15LeftWallView::viewTrashCloseCheck() { RoomStage::viewFrameSet(zoom_mc(), ""); }

void Room15LeftWallView::candy02GetCheck() {
  candyPickSet(2, [this] { viewMainPlaceCheck(); }, true);
}

void Room15LeftWallView::frogInputViewCheck() {
  auto* pad = dynamic_cast<ColorKeypad*>(part(zoom_mc(), "input_mc"));
  if (!pad) return;
  // The pad wraps its colours at this maximum, so it must be set before the pad can be tapped; at
  // 0 a tap would only give colour 0.
  pad->color_max_number = COLOR_MAX;
  pad->setVisible(true);
}

// The frog opens to "crayon", taking the pad with its locked frame.
void Room15LeftWallView::inputColor4ClearCheck() {
  // The overview has its own frog, which has to open along with the close-up.
  viewFrogAllCheck();
  soundPlaySet("se_unlock01");
}

// The stage's refresher alone: the handle armed on "crayon" goes on answering on "empty".
void Room15LeftWallView::itemCrayonCheck() {
  itemPickSet("crayon", [this] { stage().viewFrogCheck(zoom_mc()); }, true);
}

// Silent with anything else in hand.
void Room15LeftWallView::frameSetCheck() {
  // The callback moves the device from its bare look to "frame" and sets the marks from the stored
  // dial values.
  itemUseOnceSet("frame01", [this] { viewDeviceCheck(); }, true, "se_object01", FRAME_SET_STEP);
}

void Room15LeftWallView::deviceFrameBtnClick(const std::string& name) {
  Room15Body& b = body();
  int n = nameNumber(name, "frame");
  // The number in the name counts from 1: "frame2_btn" gives 2 and changes device_input_array[1].
  // A number outside the array changes nothing.
  if (n < 1 || n > static_cast<int>(b.device_input_array.size())) return;
  int& v = b.device_input_array[n - 1];
  // Runs 0..DIAL_MAX and wraps: 4 becomes 5, and 5 becomes 6 % 6 = 0.
  v = (v + 1) % (DIAL_MAX + 1);
  // There is no OK button. With the answer 2, 5, 3 and the dials on 2, 4, 3, one tap on dial 2
  // solves it.
  if (sameJoined(b.device_pass_array, b.device_input_array)) {
    b.device_pass_lock = true;
    // The flag is already set, so this redraw leaves "frame" for the candy's look. The single mark
    // step below is then not needed, hence the return.
    viewDeviceAllCheck();
    soundPlaySet("se_unlock01");
    return;
  }
  if (auto* mark = zoom_mc()->childAs<rt::Clip>("mark" + std::to_string(n) + "_mc")) mark->gotoAndStop(v + 1);
}

void Room15LeftWallView::candy03GetCheck() {
  // Redrawing the device takes it from "candy" to "empty".
  candyPickSet(3, [this] { viewDeviceCheck(); }, true);
}

void Room15LeftWallView::trashOpenCheck() { viewTrashOpenCheck(); }
void Room15LeftWallView::trashCloseCheck() { viewTrashCloseCheck(); }

// The overview never shows the key.
void Room15LeftWallView::itemKeyCheck() {
  itemPickSet("key04", [this] { viewTrashOpenCheck(); }, false);
}

rt::Clip* Room15LeftWallView::frogTurnClip() const { return zoom_mc()->childAs<rt::Clip>("frog_turn_mc"); }

void Room15LeftWallView::frogTurnBtnPress(rt::Event& e) {
  rt::DisplayObject* btn = e.currentTarget;
  rt::Clip* handle = btn->parent() ? btn->parent()->asClip() : nullptr;
  if (!handle) return;
  // The tick subtracts this start from the present x: pressed at 40 and now at 55, the shift is
  // 15.
  frog_turn_xpos = sideTurnPointerX(*handle);
  btn->addListener(rt::ev::ENTER_FRAME, this, &Room15LeftWallView::frogTurnViewCheck);
}

// The tick rides on the handle's tap area, so it goes with it. Marked on every tick the clue shows.
void Room15LeftWallView::frogTurnViewCheck(rt::Event& e) {
  rt::DisplayObject* btn = e.currentTarget;
  rt::Clip* handle = btn && btn->parent() ? btn->parent()->asClip() : nullptr;
  if (!handle) return;
  if (sideTurnTickSet(handle, sideTurnPointerX(*handle) - frog_turn_xpos, turn_looks_))
    room().hintStepMarkSet(FROG_TURN_STEP);
}

void Room15LeftWallView::frogTurnBtnOut(rt::Event& e) {
  rt::DisplayObject* btn = e.currentTarget;
  rt::Clip* handle = btn->parent() ? btn->parent()->asClip() : nullptr;
  if (!handle) return;
  // Must come before the handle goes back to frame 1, or the sound would never play. A press that
  // did not turn the handle ends silently.
  if (handle->currentFrame() != 1) soundPlaySet("se_button01");
  frog_turn_xpos = 0;
  handle->gotoAndStop(1);
  // Ends the tick that the press added; left running, it would go on turning the handle, measured
  // from a start of 0.
  btn->removeListener(rt::ev::ENTER_FRAME, this, &Room15LeftWallView::frogTurnViewCheck);
}

void Room15LeftWallView::addEventTurnBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
