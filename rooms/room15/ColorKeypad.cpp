// The colour pad's buttons, check and close button.
#include "rooms/room15/ColorKeypad.hpp"

#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/engine/names.hpp"
#include "rooms/engine/wiring.hpp"
#include "rooms/room15/Room15Body.hpp"
#include "rooms/room15/Room15LeftWallView.hpp"
#include "shell/owner.hpp"

// Runs a colour pad whose values live in the body rather than in the pad. On frame 1 it finds its
// owners and only then calls startInputSet, which needs root_mc. Taps write into
// color4_input_array, OK compares that with color4_pass_array, and a match sets color4_pass_lock
// and tells the host.
ColorKeypad::ColorKeypad() {
  addFrameScript(1, [this] {
    root_mc = ownerUp<Room15Body>(this, 5);
    place_mc = ownerUp<PlaceView>(this, 2);
    startInputSet();
    stop();
  });
}

void ColorKeypad::startInputSet() {
  setVisible(false);
  if (!root_mc) return;
  // Keeps values already entered and fills only missing places with 0, so the loop can index 0..3.
  root_mc->color4_input_array.resize(INPUT_MAX, 0);
  for (int i = 1; i <= INPUT_MAX; ++i) {
    auto* btn = require<rt::Clip>("c" + std::to_string(i) + "_btn");
    btn->setHandCursor(true);
    btn->setMouseChildren(false);
    // Colours count from 0 and frames from 1: value 2 shows frame 3.
    btn->require<rt::Clip>("color_mc")->gotoAndStop(root_mc->color4_input_array[i - 1] + 1);
    listenUntilRemoved(btn, this, {{rt::ev::TAP, &ColorKeypad::colorBtnClick}},
                       &ColorKeypad::addEventColorBtnRemoveSet);
  }
  require("ok_btn")->addListener(rt::ev::TAP, this, &ColorKeypad::okBtnClick);
  require("close_btn")->addListener(rt::ev::TAP, this, &ColorKeypad::closeBtnClick);
  addListener(rt::ev::REMOVED_FROM_STAGE, this, &ColorKeypad::addEventInputRemoveSet);
}

void ColorKeypad::addEventColorBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }

void ColorKeypad::addEventInputRemoveSet(rt::Event&) {
  // The colour buttons are not listed, since each drops its own listeners in
  // addEventColorBtnRemoveSet.
  for (const char* name : {"ok_btn", "close_btn"})
    if (rt::DisplayObject* b = child(name)) b->removeListenersOf(this);
  removeListenersOf(this);
}

// Silent, and never checked here: only OK compares.
void ColorKeypad::colorBtnClick(rt::Event& e) {
  auto* btn = dynamic_cast<rt::Clip*>(e.currentTarget);
  int i = btn ? nameNumber(btn->name(), "c") : 0;
  if (i < 1 || i > INPUT_MAX || !root_mc) return;
  int& v = root_mc->color4_input_array[i - 1];
  // Steps up and wraps through 0: with a maximum of 4, 3 becomes 4 and 4 becomes 5 % 5 = 0. With
  // no maximum set the value is 0.
  v = color_max_number > 0 ? (v + 1) % (color_max_number + 1) : 0;
  btn->require<rt::Clip>("color_mc")->gotoAndStop(v + 1);
}

// Right or wrong, the pad stays shown with its colours; the host's redraw opens the frog.
void ColorKeypad::okBtnClick(rt::Event&) {
  if (!root_mc) return;
  if (!sameJoined(root_mc->color4_pass_array, root_mc->color4_input_array)) {
    root_mc->soundPlaySet("se_lock01");
    return;
  }
  // Set before the host is called, because its redraw picks the frog's label from this flag.
  root_mc->color4_pass_lock = true;
  if (auto* host = dynamic_cast<Room15LeftWallView*>(place_mc)) host->inputColor4ClearCheck();
}

void ColorKeypad::closeBtnClick(rt::Event&) {
  setVisible(false);
  if (root_mc) root_mc->soundPlaySet("se_btn_cancel");
}
