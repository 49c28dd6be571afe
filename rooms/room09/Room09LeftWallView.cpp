// Room 9's left wall view.
#include "rooms/room09/Room09LeftWallView.hpp"

#include "rooms/engine/locks.hpp"
#include "rooms/engine/names.hpp"

Room09LeftWallView::Room09LeftWallView() : PlaceView(Shape::CloseUps) {
  onMain("microphone_btn", &Room09LeftWallView::moveMicrophoneSet);
  onMain("machine_btn", &Room09LeftWallView::moveMachineSet);
  onMain("device_btn", &Room09LeftWallView::moveDeviceSet);
  onZoom("microphone_set_btn", &Room09LeftWallView::microphoneSetCheck);
  onZoom("candy1_btn", &Room09LeftWallView::candy01GetCheck);
  onZoom("coin_btn", &Room09LeftWallView::machineCoinCheck);
  onZoom("gacha_btn", &Room09LeftWallView::machineGachaCheck);
  onZoom("candy5_btn", &Room09LeftWallView::candy05GetCheck);
  for (const char* pose : {"d1_btn", "d2_btn", "d3_btn"}) onZoom(pose, &Room09LeftWallView::deviceChangeBtnClick);
  onZoom("ok_btn", &Room09LeftWallView::deviceOkBtnClick);
  // Inside a close-up this name is the microphone in the opened device, not the way to the stand.
  onZoom("microphone_btn", &Room09LeftWallView::itemMicrophoneCheck);
}

void Room09LeftWallView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewMicrophoneCheck(part(pic, "microphone_mc"));
  stage().viewCandyMachineCheck(part(pic, "machine_mc"));
  stage().viewDeviceCheck(part(pic, "device_mc"));
}

void Room09LeftWallView::moveMicrophoneSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewMicrophoneCheck();
}

void Room09LeftWallView::moveMachineSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  stage().viewCandyMachineCheck(zoom_mc());
}

void Room09LeftWallView::moveDeviceSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

void Room09LeftWallView::viewMicrophoneCheck() { stage().viewMicrophoneCheck(zoom_mc()); }

// The device picture is the close-up itself; its pose buttons and OK take taps as wholes while it is locked.
void Room09LeftWallView::viewDeviceCheck() {
  rt::Clip* device = zoom_mc();
  stage().viewDeviceCheck(device);
  if (device->currentFrame() != 1) return;
  for (const char* name : {"d1_btn", "d2_btn", "d3_btn", "ok_btn"}) {
    rt::DisplayObject* btn = part(device, name);
    if (!btn) continue;
    btn->setHandCursor(true);
    if (auto* c = btn->asContainer()) c->setMouseChildren(false);
  }
  viewDeviceDisplayCheck();
}

// Pose 1 turns the DJ, pose 2 the singer's upper body and pose 3 the singer's stance.
void Room09LeftWallView::viewDeviceDisplayCheck() {
  const std::vector<int>& in = body().device_input_array;
  if (in.size() < 3) return;
  rt::Clip* device = zoom_mc();
  auto* dj = dynamic_cast<rt::Clip*>(part(device, "DJ_mc"));
  auto* vocal = dynamic_cast<rt::Clip*>(part(device, "vocal_mc"));
  if (dj) dj->gotoAndStop(in[0] + 1);
  if (!vocal) return;
  vocal->gotoAndStop(in[2] + 1);
  if (auto* upper = dynamic_cast<rt::Clip*>(part(vocal, "body_mc"))) upper->gotoAndStop(in[1] + 1);
}

void Room09LeftWallView::microphoneSetCheck() {
  itemUseOnceSet("microphone01", [this] { viewMicrophoneCheck(); }, true, "se_unlock01");
}

void Room09LeftWallView::candy01GetCheck() {
  candyPickSet(1, [this] { viewMicrophoneCheck(); }, true);
}

void Room09LeftWallView::candy05GetCheck() {
  candyPickSet(5, [this] { stage().viewCandyMachineCheck(zoom_mc()); }, true);
}

// Form A, silent: nothing is judged until OK.
void Room09LeftWallView::deviceChangeBtnClick(rt::DisplayObject& btn) {
  std::vector<int>& in = body().device_input_array;
  int n = nameNumber(btn.name(), "d");
  if (n < 1 || n > static_cast<int>(in.size())) return;
  in[n - 1] = cyclerNext(CyclerForm::A, in[n - 1], POSE_MAX);
  viewDeviceDisplayCheck();
}

// A wrong check keeps the poses, so the player goes on from where they stand.
void Room09LeftWallView::deviceOkBtnClick() {
  Room09Body& b = body();
  lockCheckSet(b.device_pass_array, b.device_input_array, b.device_pass_lock, [this] {
    viewDeviceCheck();
    stage().viewRoomAllCheck();
  });
}

void Room09LeftWallView::itemMicrophoneCheck() {
  itemPickSet("microphone01", [this] { viewDeviceCheck(); }, true);
}
