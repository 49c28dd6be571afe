// The keypad's wheels, check and close button.
#include "rooms/engine/DigitKeypad.hpp"

#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/engine/RoomBody.hpp"
#include "rooms/engine/names.hpp"
#include "rooms/engine/wiring.hpp"
#include "shell/owner.hpp"

// Both owners are found by counting parent steps, so moving the pad to another depth in the art
// means changing these numbers.
DigitKeypad::DigitKeypad() {
  addFrameScript(1, [this] {
    root_mc = ownerUp<RoomBody>(this, 5);
    place_mc = ownerUp<PlaceView>(this, 2);
    startInputSet();
    stop();
  });
}

// Runs for each new pad. Without a room body it returns early, leaving the pad hidden and no
// button armed.
void DigitKeypad::startInputSet() {
  setVisible(false);
  if (!root_mc) return;
  // Entries that already exist keep their digits; only added ones start at 0.
  root_mc->keta4_input_array.resize(INPUT_MAX, 0);
  for (int i = 1; i <= INPUT_MAX; ++i) {
    auto* wheel = require<rt::Clip>("n" + std::to_string(i) + "_btn");
    wheel->setHandCursor(true);
    wheel->setMouseChildren(false);
    // Frames count from 1 and digits from 0, so digit d is shown on frame d + 1.
    wheel->require<rt::Clip>("number_mc")->gotoAndStop(root_mc->keta4_input_array[i - 1] + 1);
    listenUntilRemoved(wheel, this, {{rt::ev::TAP, &DigitKeypad::numberBtnClick}},
                       &DigitKeypad::addEventNumBtnRemoveSet);
  }
  require("ok_btn")->addListener(rt::ev::TAP, this, &DigitKeypad::okBtnClick);
  require("close_btn")->addListener(rt::ev::TAP, this, &DigitKeypad::closeBtnClick);
  addListener(rt::ev::REMOVED_FROM_STAGE, this, &DigitKeypad::addEventInputRemoveSet);
}

void DigitKeypad::addEventNumBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }

// Undoes the listeners on the two buttons and on the pad itself. The wheels are not touched here,
// since each has its own removal handler.
void DigitKeypad::addEventInputRemoveSet(rt::Event&) {
  for (const char* name : {"ok_btn", "close_btn"})
    if (rt::DisplayObject* b = child(name)) b->removeListenersOf(this);
  removeListenersOf(this);
}

void DigitKeypad::numberBtnClick(rt::Event& e) {
  auto* wheel = dynamic_cast<rt::Clip*>(e.currentTarget);
  int i = wheel ? nameNumber(wheel->name(), "n") : 0;
  if (i < 1 || i > INPUT_MAX || !root_mc) return;
  int& digit = root_mc->keta4_input_array[i - 1];
  // Wraps from 9 to 0, which puts the wheel back on frame 1.
  digit = (digit + 1) % 10;
  wheel->require<rt::Clip>("number_mc")->gotoAndStop(digit + 1);
}

// A right code leaves the pad in place: the host's redraw takes the box off its locked frame, and the
// pad with it.
void DigitKeypad::okBtnClick(rt::Event&) {
  if (!root_mc) return;
  if (sameJoined(root_mc->keta4_pass_array, root_mc->keta4_input_array)) {
    // Set before the call below, so the flag is already true when the place view runs its check. A
    // wrong code plays a sound and leaves the digits as entered.
    root_mc->keta4_pass_lock = true;
    if (place_mc) place_mc->inputKeta4ClearCheck();
  } else {
    root_mc->soundPlaySet("se_lock01");
  }
}

// Only hides the pad: digits and listeners stay.
void DigitKeypad::closeBtnClick(rt::Event&) {
  setVisible(false);
  if (root_mc) root_mc->soundPlaySet("se_btn_cancel");
}
