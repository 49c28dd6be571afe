// Room 4's right wall view.
#include "rooms/room04/Room04RightWallView.hpp"

#include "rooms/engine/CountHint.hpp"
#include "rooms/engine/SliderLock.hpp"
#include "rooms/engine/names.hpp"

// The wall leads to three close-ups: the door, the table with its case and pouch, and the slider
// key box. The slider positions and the solved flag live in the room body, so they outlast a
// visit, while the count of hint presses belongs to this view and restarts on entering the key
// box. The part from the left wall's desk completes the sliders, and the key inside the box in
// turn unlocks the book on that wall. Closed and open looks have separate draw methods, and a
// pickup redraws the open one.
Room04RightWallView::Room04RightWallView() : PlaceView(Shape::CloseUps) {
  onMain("door_btn", [this](rt::DisplayObject& b) { moveDoorSet(b.name()); });
  onMain("table_btn", [this](rt::DisplayObject& b) { moveTableSet(b.name()); });
  onMain("key_box_btn", [this](rt::DisplayObject& b) { moveKeyBoxSet(b.name()); });
  // The same name is used twice on purpose: door_btn on the wall picture opens the close-up, and
  // door_btn inside the close-up tries the door itself.
  onZoom("door_btn", [this](rt::DisplayObject&) { doorOpenCheck(); });
  onZoom("pouch_up_btn", [this](rt::DisplayObject&) { pouchUpCheck(); });
  onZoom("pouch_down_btn", [this](rt::DisplayObject&) { pouchDownCheck(); });
  onZoom("candy4_btn", [this](rt::DisplayObject&) { candy04GetCheck(); });
  onZoom("case_input_btn", [this](rt::DisplayObject&) { caseInputViewCheck(); });
  onZoom("case_open_btn", [this](rt::DisplayObject&) { caseOpenCheck(); });
  onZoom("case_close_btn", [this](rt::DisplayObject&) { caseCloseCheck(); });
  onZoom("wire_cutter_btn", [this](rt::DisplayObject&) { itemWireCutterCheck(); });
  onZoom("parts_btn", [this](rt::DisplayObject&) { keyBoxPartsCheck(); });
  onZoom("slide_L_btn", [this](rt::DisplayObject& b) { keyBoxSlideCheck(b); });
  onZoom("slide_R_btn", [this](rt::DisplayObject& b) { keyBoxSlideCheck(b); });
  onZoom("hint_btn", [this](rt::DisplayObject&) { keyBoxHintBtnClick(); });
  onZoom("box_open_btn", [this](rt::DisplayObject&) { keyBoxOpenCheck(); });
  onZoom("box_close_btn", [this](rt::DisplayObject&) { keyBoxCloseCheck(); });
  onZoom("key_btn", [this](rt::DisplayObject&) { itemKeyCheck(); });
}

void Room04RightWallView::viewMainPlaceCheck() { viewKeyBoxDeviceCheck(part(main_mc(), "device_mc")); }

// The door has one closed look: opening its close-up draws nothing.
void Room04RightWallView::moveDoorSet(const std::string& name) { systemZoomPlaceMoveSet(name); }

// The pouch is not drawn on entry: it always lies down at first.
void Room04RightWallView::moveTableSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewTableCheck();
}

void Room04RightWallView::moveKeyBoxSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  // Presses from an earlier visit do not count: leaving after eight and coming back means nine
  // more are needed.
  key_box_hint_count = 0;
  viewKeyBoxCloseCheck();
}

void Room04RightWallView::viewTableCheck() { viewCaseCloseCheck(); }
void Room04RightWallView::viewCaseCloseCheck() { keypadBoxCloseSet(zoom_mc()); }
void Room04RightWallView::viewCaseOpenCheck() { keypadBoxOpenSet(zoom_mc(), "wire_cutter", "wire_cutter"); }
void Room04RightWallView::viewPouchUpCheck() { containerOpenSet(pouch(), room().checkerGetCandy(4), "candy"); }

void Room04RightWallView::viewKeyBoxCloseCheck() {
  rt::Clip* box = zoom_mc();
  if (body().key_box_lock) {
    // The frame is chosen first, because the hint and device parts fetched below are those of the
    // frame now showing.
    box->gotoAndStop("unlock");
  } else {
    box->gotoAndStop(1);
    if (rt::DisplayObject* hint = part(box, "hint_mc")) hint->setVisible(false);
    if (rt::DisplayObject* btn = part(box, "hint_btn")) {
      btn->setHandCursor(true);
      if (auto* c = btn->asContainer()) c->setMouseChildren(false);
    }
  }
  viewKeyBoxDeviceCheck(part(box, "device_mc"));
}

void Room04RightWallView::viewKeyBoxOpenCheck() { containerOpenSet(zoom_mc(), room().checkerGetItem("key02"), "key"); }

// Slider 3 shows only once the part is fitted; every slider stands where the body says.
void Room04RightWallView::viewKeyBoxDeviceCheck(rt::DisplayObject* device) {
  // With PATRS_NUM at 3 this looks up "s3_mc", the slider that stays hidden until parts01 has been
  // used.
  if (rt::DisplayObject* gap = part(device, "s" + std::to_string(PATRS_NUM) + "_mc"))
    gap->setVisible(room().checkerUsedItem("parts01"));
  sliderViewSet(device, "s", body().key_box_input_array);
}

void Room04RightWallView::pouchUpCheck() { viewPouchUpCheck(); }
void Room04RightWallView::pouchDownCheck() { RoomStage::viewFrameSet(pouch(), ""); }

void Room04RightWallView::candy04GetCheck() {
  // The last argument is false, as for the wire cutter and the key, because nothing of this wall
  // stands on the overview and there is no copy to redraw.
  candyPickSet(4, [this] { viewPouchUpCheck(); }, false);
}

void Room04RightWallView::caseInputViewCheck() { keypadInputViewSet(zoom_mc()); }

// The code opens the case and retires no item.
void Room04RightWallView::inputKeta4ClearCheck() { keypadBoxClearSet(zoom_mc()); }

void Room04RightWallView::caseOpenCheck() {
  viewCaseOpenCheck();
  soundPlaySet("se_open01");
}

void Room04RightWallView::caseCloseCheck() {
  viewCaseCloseCheck();
  soundPlaySet("se_open01");
}

void Room04RightWallView::itemWireCutterCheck() {
  itemPickSet("wire_cutter", [this] { viewCaseOpenCheck(); }, false);
}

void Room04RightWallView::keyBoxPartsCheck() {
  // Only the device is redrawn, and slider 3 appears at the position key_box_input_array already
  // holds for it.
  itemUseOnceSet("parts01", [this] { viewKeyBoxDeviceCheck(part(zoom_mc(), "device_mc")); }, false, "se_object01", 3);
}

// Every tap moves a slider; the answer (again, even once solved) unlocks with its sound, anything else is
// only drawn.
void Room04RightWallView::keyBoxSlideCheck(rt::DisplayObject& btn) {
  Room04Body& b = body();
  // A tap that moves no slider ends here, with no redraw and no comparison.
  if (!sliderStepSet(btn, "s", b.key_box_input_array)) return;
  // The answer is R, C, L, R and the sliders start at C, C, C, C, so slider 2 is already right
  // while 1 and 4 must go to R and 3 to L. The comparison covers all four at once, so the order of
  // the moves does not matter.
  if (!sameJoined(b.key_box_pass_array, b.key_box_input_array)) {
    viewKeyBoxDeviceCheck(part(zoom_mc(), "device_mc"));
    return;
  }
  // Must be set before viewKeyBoxCloseCheck, which reads it to pick the "unlock" frame. No later
  // move clears it, so shifting the sliders off the answer again leaves the box unlocked.
  b.key_box_lock = true;
  soundPlaySet("se_unlock01");
  viewKeyBoxCloseCheck();
}

void Room04RightWallView::keyBoxHintBtnClick() {
  // The counter is advanced by the call itself. The first eight presses only click; the ninth
  // shows hint_mc and marks the hint step.
  bool shown = countHintPressSet(key_box_hint_count, HINT_CNT, part(zoom_mc(), "hint_mc"));
  soundPlaySet("se_button01");
  if (shown) room().hintStepMarkSet(4);
}

// As with the book, the lock is not tested here: the open button must be reachable only on the
// "unlock" frame.
void Room04RightWallView::keyBoxOpenCheck() {
  viewKeyBoxOpenCheck();
  soundPlaySet("se_open01");
}

void Room04RightWallView::keyBoxCloseCheck() {
  viewKeyBoxCloseCheck();
  soundPlaySet("se_open01");
}

void Room04RightWallView::itemKeyCheck() {
  // The open box is redrawn so that it no longer shows the key.
  itemPickSet("key02", [this] { viewKeyBoxOpenCheck(); }, false);
}
