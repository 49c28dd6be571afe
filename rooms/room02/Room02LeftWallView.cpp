// Room 2's left wall view.
#include "rooms/room02/Room02LeftWallView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/RoomBody.hpp"

// Runs a wall with two close-ups and one candy picked straight from the main picture. Each move
// method first opens the close-up named by the button and only then draws it, since the drawing
// works on zoom_mc(). The pattern hint runs on listeners: a press adds a per-tick handler that
// fades the pattern in, and deviceHintBtnOut removes it and hides the pattern.
Room02LeftWallView::Room02LeftWallView() : PlaceView(Shape::CloseUps) {
  onMain("device_btn", [this](rt::DisplayObject& b) { moveDeviceSet(b.name()); });
  onMain("machine_btn", [this](rt::DisplayObject& b) { moveMachineSet(b.name()); });
  onMain("candy5_btn", [this](rt::DisplayObject&) { candy05GetCheck(); });
  onZoom("coin_btn", [this](rt::DisplayObject&) { machineCoinCheck(); });
  onZoom("gacha_btn", [this](rt::DisplayObject&) { machineGachaCheck(); });
  onZoom("candy3_btn", [this](rt::DisplayObject&) { candy03GetCheck(); });
}

void Room02LeftWallView::viewMainPlaceCheck() {
  stage().viewCandyMachineCheck(part(main_mc(), "machine_mc"));
  stage().viewCandyVisibleCheck(part(main_mc(), "candy5_mc"));
}

void Room02LeftWallView::moveDeviceSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

void Room02LeftWallView::moveMachineSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCandyMachineCheck();
}

void Room02LeftWallView::viewCandyMachineCheck() { stage().viewCandyMachineCheck(zoom_mc()); }

// The pattern starts unseen on every entry; its button takes press, release, roll-out and tap.
void Room02LeftWallView::viewDeviceCheck() {
  rt::Clip* device = zoom_mc();
  if (rt::DisplayObject* hint = part(device, "hint_mc")) hint->setAlpha(0);
  rt::DisplayObject* btn = part(device, "hint_btn");
  holdHintArmSet(btn, this, &Room02LeftWallView::deviceHintBtnPress, &Room02LeftWallView::deviceHintBtnOut,
                 &Room02LeftWallView::addEventHintBtnRemoveSet);
  if (btn) btn->addListener(rt::ev::TAP, this, &Room02LeftWallView::deviceHintBtnClick);
}

void Room02LeftWallView::candy05GetCheck() {
  // The overview has its own candy5_mc, so this pick asks for it to be redrawn as well.
  candyPickSet(5, [this] { viewMainPlaceCheck(); }, true);
}

void Room02LeftWallView::candy03GetCheck() {
  candyPickSet(3, [this] { viewCandyMachineAllCheck(); }, false);
}

void Room02LeftWallView::deviceHintBtnPress(rt::Event& e) {
  e.currentTarget->addListener(rt::ev::ENTER_FRAME, this, &Room02LeftWallView::deviceHintViewCheck);
}

// Each tick of the hold the pattern gains opacity; once past 0.1 it counts as seen, on every tick.
void Room02LeftWallView::deviceHintViewCheck(rt::Event& e) {
  double alpha = holdHintFadeSet(part(e.currentTarget->parent(), "hint_mc"), HINT_FADE_STEP);
  // From 0, at 0.01 a tick, the mark takes about eleven ticks; a shorter hold leaves step 8
  // unmarked.
  if (alpha > HINT_MARK_ALPHA) room().hintStepMarkSet(8);
}

void Room02LeftWallView::deviceHintBtnOut(rt::Event& e) {
  rt::DisplayObject* btn = e.currentTarget;
  // Back to 0, so that the next hold fades from nothing instead of adding to this one.
  if (rt::DisplayObject* hint = part(btn->parent(), "hint_mc")) hint->setAlpha(0);
  // Without this the pattern would go on fading in after the button is let go.
  btn->removeListener(rt::ev::ENTER_FRAME, this, &Room02LeftWallView::deviceHintViewCheck);
}

void Room02LeftWallView::deviceHintBtnClick(rt::Event&) { soundPlaySet("se_button01"); }

void Room02LeftWallView::addEventHintBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
