// Room 2's right wall view.
#include "rooms/room02/Room02RightWallView.hpp"

#include "rooms/engine/LitButtons.hpp"
#include "rooms/engine/locks.hpp"
#include "rooms/engine/names.hpp"

// Runs the cabinet on the main picture and two close-ups, the button device and the ball plate.
// The doors are frames of one clip, so opening one replaces whatever was showing, and
// shelfCloseCheck returns to frame 1. Behind "LB" the keypad helpers draw the cue case through its
// closed, input and open looks. The button device gathers presses in input_button_array, checks
// them against the body's answer and records success in button_device_lock, which its closed view
// reads on later visits.
Room02RightWallView::Room02RightWallView() : PlaceView(Shape::CloseUps) {
  for (const char* door : {"LT", "RT", "LB", "RB"})
    onMain(std::string(door) + "_open_btn", [this](rt::DisplayObject& b) { shelfOpenCheck(b.name()); });
  // The lower left door gets a close button of its own, so the cue case's frames can be left in place.
  for (const char* door : {"LT", "RT", "LB", "RB"})
    onMain(std::string(door) + "_close_btn", [this](rt::DisplayObject&) { shelfCloseCheck(); });
  onMain("input_btn", [this](rt::DisplayObject&) { caseInputViewCheck(); });
  onMain("case_open_btn", [this](rt::DisplayObject&) { caseOpenCheck(); });
  onMain("case_close_btn", [this](rt::DisplayObject&) { caseCloseCheck(); });
  onMain("ball_btn", [this](rt::DisplayObject&) { itemBallCheck(); });
  onMain("cue_btn", [this](rt::DisplayObject&) { itemCueCheck(); });
  onMain("candy4_btn", [this](rt::DisplayObject&) { candy04GetCheck(); });
  onMain("button_btn", [this](rt::DisplayObject& b) { moveButtonSet(b.name()); });
  onMain("device_btn", [this](rt::DisplayObject& b) { moveDeviceSet(b.name()); });
  for (int n = 1; n <= BUTTON_MAX; ++n)
    onZoom("b" + std::to_string(n) + "_btn", [this](rt::DisplayObject& b) { buttonDeviceBtnClick(b); });
  onZoom("button_lock_btn", [this](rt::DisplayObject&) { buttonDeviceLockCheck(); });
  onZoom("button_open_btn", [this](rt::DisplayObject&) { buttonDeviceOpenCheck(); });
  onZoom("button_close_btn", [this](rt::DisplayObject&) { buttonDeviceCloseCheck(); });
  onZoom("screwdriver_btn", [this](rt::DisplayObject&) { itemScrewdriverCheck(); });
  onZoom("ball_set_btn", [this](rt::DisplayObject&) { deviceBallSetCheck(); });
}

void Room02RightWallView::viewMainPlaceCheck() {
  stage().viewDeviceCheck(part(main_mc(), "device_mc"));
  stage().viewCandyVisibleCheck(part(main_mc(), "candy4_mc"));
}

void Room02RightWallView::moveButtonSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewButtonCloseCheck();
}

void Room02RightWallView::moveDeviceSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

void Room02RightWallView::viewCaseCloseCheck() { keypadBoxCloseSet(main_mc(), "input"); }
void Room02RightWallView::viewCaseOpenCheck() { keypadBoxOpenSet(main_mc(), "cue", "cue"); }

// Unsolved, every visit and every finished attempt starts again: empty input, all buttons unlit.
void Room02RightWallView::viewButtonCloseCheck() {
  rt::Clip* device = zoom_mc();
  // The solved flag lives in the body, not in this view, and a solved device skips the reset
  // below.
  if (body().button_device_lock) {
    device->gotoAndStop("unlock");
    return;
  }
  // Input and lights are cleared together: a leftover number would complete the next attempt too
  // early, and a leftover light would make its button ignore the tap.
  input_button_array.clear();
  device->gotoAndStop(1);
  litButtonsClearSet(*device, "b", BUTTON_MAX);
}

void Room02RightWallView::viewButtonOpenCheck() {
  containerOpenSet(zoom_mc(), room().checkerGetItem("screwdriver01"), "screwdriver");
}

void Room02RightWallView::viewDeviceCheck() { stage().viewDeviceCheck(zoom_mc()); }

void Room02RightWallView::shelfOpenCheck(const std::string& name) {
  soundPlaySet("se_open01");
  std::string door = namePrefix(name);
  // The button's name carries the door: "RT_open_btn" gives "RT". That door shows "ball" until
  // ball01 is taken and the plain "RT" frame afterwards.
  if (door == "LB") viewCaseCloseCheck();
  else if (door == "RT" && !room().checkerGetItem("ball01")) main_mc()->gotoAndStop("ball");
  else main_mc()->gotoAndStop(door);
}

void Room02RightWallView::shelfCloseCheck() {
  main_mc()->gotoAndStop(1);
  soundPlaySet("se_open01");
}

void Room02RightWallView::caseInputViewCheck() { keypadInputViewSet(main_mc()); }

// The code retires no item and marks nothing: the steps are marked when the cue is taken.
void Room02RightWallView::inputKeta4ClearCheck() { keypadBoxClearSet(main_mc(), "input"); }

void Room02RightWallView::caseOpenCheck() {
  viewCaseOpenCheck();
  soundPlaySet("se_open01");
}

void Room02RightWallView::caseCloseCheck() {
  viewCaseCloseCheck();
  soundPlaySet("se_open01");
}

void Room02RightWallView::itemBallCheck() {
  // Goes to the "RT" frame directly, because shelfOpenCheck would play the door sound again.
  itemPickSet("ball01", [this] { main_mc()->gotoAndStop("RT"); }, false);
}

void Room02RightWallView::itemCueCheck() {
  itemPickSet("cue", [this] { viewCaseOpenCheck(); }, false);
}

void Room02RightWallView::candy04GetCheck() {
  // Only the candy's own clip is redrawn here, so an open cabinet door stays as it is.
  candyPickSet(4, [this] { stage().viewCandyVisibleCheck(part(main_mc(), "candy4_mc")); }, true);
}

// Fixed count of eight: a lit button ignores taps, so each attempt presses every button once.
void Room02RightWallView::buttonDeviceBtnClick(rt::DisplayObject& button) {
  if (litButtonLit(button)) return;
  litButtonSet(button, true);
  // The first seven presses give Pending, so a wrong start is not revealed early. With the answer
  // 3, 6, 1, 8, 2, 7, 4, 5, an attempt that begins with b5_btn still runs to its eighth press
  // before it fails.
  SequenceResult r = fixedCountPush(input_button_array, nameNumber(button.name(), "b"), body().button_device_array);
  if (r == SequenceResult::Pending) return;
  if (r == SequenceResult::Right) {
    body().button_device_lock = true;
    soundPlaySet("se_unlock01");
    room().hintStepMarkSet(9);
  } else {
    soundPlaySet("se_button01");
  }
  // Both outcomes end here: after a right attempt the flag set above makes this draw "unlock",
  // after a wrong one it clears the device. The flag therefore has to be set before this call.
  viewButtonCloseCheck();
}

void Room02RightWallView::buttonDeviceLockCheck() { soundPlaySet("se_lock01"); }

void Room02RightWallView::buttonDeviceOpenCheck() {
  viewButtonOpenCheck();
  soundPlaySet("se_open01");
}

void Room02RightWallView::buttonDeviceCloseCheck() {
  viewButtonCloseCheck();
  soundPlaySet("se_open01");
}

void Room02RightWallView::itemScrewdriverCheck() {
  itemPickSet("screwdriver01", [this] { viewButtonOpenCheck(); }, false);
}

void Room02RightWallView::deviceBallSetCheck() {
  // The redraw goes through Room02Stage, which picks the plate's frame by whether ball01 has been
  // used.
  itemUseOnceSet("ball01", [this] { viewDeviceCheck(); }, true, "se_object01", 4);
}
