// Room 8's left wall view.
#include "rooms/room08/Room08LeftWallView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/PressSequence.hpp"
#include "rooms/engine/names.hpp"

namespace {
constexpr int FROG_DICE_STEP = 8;
}

Room08LeftWallView::Room08LeftWallView() : PlaceView(Shape::CloseUps) {
  onMain("machine_btn", &Room08LeftWallView::moveMachineSet);
  onMain("device_btn", &Room08LeftWallView::moveDeviceSet);
  onMain("frog_btn", &Room08LeftWallView::moveFrogSet);
  onZoom("coin_btn", &Room08LeftWallView::machineCoinCheck);
  onZoom("gacha_btn", &Room08LeftWallView::machineGachaCheck);
  onZoom("candy4_btn", &Room08LeftWallView::candy04GetCheck);
  onZoom("device_lock_btn", &Room08LeftWallView::deviceLockCheck);
  onZoom("casino_coin_btn", &Room08LeftWallView::deviceCoinCheck);
  onZoom("dice_btn", &Room08LeftWallView::itemDiceCheck);
  onZoom("frog_dice_btn", &Room08LeftWallView::frogDiceCheck);
  onZoom("frog_coin_btn", &Room08LeftWallView::itemCoinCheck);
}

void Room08LeftWallView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewCandyMachineCheck(part(pic, "machine_mc"));
  stage().viewDeviceCheck(part(pic, "device_mc"));
  stage().viewFrogCheck(part(pic, "frog_mc"));
}

void Room08LeftWallView::moveMachineSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCandyMachineCheck();
}

void Room08LeftWallView::moveDeviceSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

// A sequence must be pressed in one visit: each opening starts it afresh.
void Room08LeftWallView::moveFrogSet(const std::string& name) {
  frog_input_flag = false;
  frog_input_array.clear();
  systemZoomPlaceMoveSet(name);
  viewFrogCheck();
}

void Room08LeftWallView::viewCandyMachineCheck() { stage().viewCandyMachineCheck(zoom_mc()); }
void Room08LeftWallView::viewDeviceCheck() { stage().viewDeviceCheck(zoom_mc()); }

// Only the open frog (the dice in, not yet solved) has L and R to arm; they are pressed as wholes.
void Room08LeftWallView::viewFrogCheck() {
  rt::Clip* frog = zoom_mc();
  stage().viewFrogCheck(frog);
  if (frog->currentLabel() != "open") return;
  for (const char* name : {"L_btn", "R_btn"})
    holdHintArmSet(part(frog, name), this, &Room08LeftWallView::frogBtnPress, &Room08LeftWallView::frogBtnOut,
                   &Room08LeftWallView::addEventFrogBtnRemoveSet);
}

void Room08LeftWallView::candy04GetCheck() {
  candyPickSet(4, [this] { viewCandyMachineCheck(); }, true);
}

void Room08LeftWallView::deviceLockCheck() { soundPlaySet("se_lock01"); }

void Room08LeftWallView::deviceCoinCheck() {
  itemUseOnceSet("casino_coin01", [this] { viewDeviceCheck(); }, true, "se_unlock01");
}

void Room08LeftWallView::itemDiceCheck() {
  itemPickSet("dice01", [this] { viewDeviceCheck(); }, true);
}

void Room08LeftWallView::frogDiceCheck() {
  itemUseOnceSet("dice01", [this] { viewFrogCheck(); }, true, "se_unlock01", FROG_DICE_STEP);
}

void Room08LeftWallView::itemCoinCheck() {
  itemPickSet("coin01", [this] { viewFrogCheck(); }, true);
}

// The press counts at once and the frog raises that hand; the judging waits for the end of the press.
void Room08LeftWallView::frogBtnPress(rt::Event& e) {
  if (!e.currentTarget) return;
  std::string symbol = namePrefix(e.currentTarget->name());
  pressSequencePushSet(frog_input_array, frog_input_flag, symbol, FROG_MAX);
  RoomStage::viewFrameSet(part(zoom_mc(), "frog_mc"), symbol);
  soundPlaySet("se_button01");
}

// A wrong window stays, so the next press slides it on; the frog only returns to rest.
void Room08LeftWallView::frogBtnOut(rt::Event&) {
  Room08Body& b = body();
  SequenceResult r = pressSequenceEndCheck(frog_input_array, frog_input_flag, b.frog_pass_array);
  if (r == SequenceResult::Pending) return;
  if (r == SequenceResult::Wrong) return RoomStage::viewFrameSet(part(zoom_mc(), "frog_mc"), "");
  b.frog_pass_lock = true;
  viewFrogCheck();
  stage().viewRoomAllCheck();
  soundPlaySet("se_object01");
}

void Room08LeftWallView::addEventFrogBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
