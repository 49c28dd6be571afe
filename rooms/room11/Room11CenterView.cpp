// Room 11's centre view.
#include "rooms/room11/Room11CenterView.hpp"

#include "rooms/engine/LockButtons.hpp"
#include "rooms/engine/SwingSwitch.hpp"
#include "rooms/engine/names.hpp"

Room11CenterView::Room11CenterView() : PlaceView(Shape::CloseUps) {
  onMain("vase_btn", &Room11CenterView::moveVaseSet);
  onMain("device_btn", &Room11CenterView::moveDeviceSet);
  onMain("gas_btn", &Room11CenterView::moveGasSet);
  onZoom("candy3_btn", &Room11CenterView::candy03GetCheck);
  for (const char* fire : {"fire1_btn", "fire2_btn", "fire3_btn", "fire4_btn"})
    onZoom(fire, &Room11CenterView::deviceFireBtnClick);
  onZoom("ok_btn", &Room11CenterView::deviceOkBtnClick);
  onZoom("candy1_btn", &Room11CenterView::candy01GetCheck);
  onZoom("gas_set_btn", &Room11CenterView::gasSetCheck);
  onZoom("gas_turn_btn", &Room11CenterView::gasTurnCheck);
}

void Room11CenterView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewDeviceCheck(part(pic, "device_mc"));
  stage().viewGasCheck(part(pic, "gas_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy3_mc"));
}

void Room11CenterView::moveVaseSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewVaseCheck();
}

void Room11CenterView::moveDeviceSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

void Room11CenterView::moveGasSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewGasCheck();
}

void Room11CenterView::viewVaseCheck() { stage().viewCandyVisibleCheck(part(zoom_mc(), "candy3_mc")); }

// Only the locked device (frame 1) has flames and a check button; each takes taps as a whole.
void Room11CenterView::viewDeviceCheck() {
  rt::Clip* device = zoom_mc();
  stage().viewDeviceCheck(device);
  if (device->currentFrame() != 1) return;
  if (rt::DisplayObject* ok = part(device, "ok_btn")) {
    ok->setHandCursor(true);
    if (auto* c = ok->asContainer()) c->setMouseChildren(false);
  }
  viewDeviceFireCheck();
}

void Room11CenterView::viewDeviceFireCheck() {
  const std::vector<int>& input = body().device_input_array;
  for (int i = 1; i <= static_cast<int>(input.size()); ++i) {
    rt::Clip* fire = cyclerButton(*zoom_mc(), "fire", i);
    if (!fire) continue;
    fire->setHandCursor(true);
    fire->setMouseChildren(false);
    fire->gotoAndStop(cyclerFrame(CyclerForm::A, input[i - 1]));
  }
}

void Room11CenterView::viewDeviceAllCheck() {
  viewDeviceCheck();
  stage().viewRoomAllCheck();
}

void Room11CenterView::viewGasCheck() {
  stage().viewGasCheck(zoom_mc());
  if (zoom_mc()->currentLabel() == "on") viewGasHintCheck();
}

// The switch and the clue window both show the switch's position as their frame.
void Room11CenterView::viewGasHintCheck() {
  for (const char* name : {"hint_mc", "switch_mc"})
    if (rt::DisplayObject* o = part(zoom_mc(), name); o && o->asClip())
      o->asClip()->gotoAndStop(body().gas_switch_number);
}

void Room11CenterView::candy03GetCheck() {
  candyPickSet(3, [this] { viewVaseCheck(); }, true);
}

// A flame steps one level a tap, level 5 going back to 0; silent, unmarked.
void Room11CenterView::deviceFireBtnClick(const std::string& name) {
  std::vector<int>& input = body().device_input_array;
  int i = nameNumber(name, "fire");
  if (i < 1 || i > static_cast<int>(input.size())) return;
  input[i - 1] = cyclerNext(CyclerForm::A, input[i - 1], FIRE_MAX);
  viewDeviceFireCheck();
}

// A wrong set keeps the flames.
void Room11CenterView::deviceOkBtnClick() {
  Room11Body& b = body();
  lockCheckSet(b.device_pass_array, b.device_input_array, b.device_pass_lock, [this] { viewDeviceAllCheck(); });
}

void Room11CenterView::candy01GetCheck() {
  candyPickSet(1, [this] { viewDeviceCheck(); }, true);
}

// With anything but the part in hand the fitting ignores the tap.
void Room11CenterView::gasSetCheck() {
  itemUseOnceSet("parts03", [this] { viewGasCheck(); }, true, "se_object01", STEP_GAS);
}

// The art shows the switch only on the fitted frame, so the step tests nothing.
void Room11CenterView::gasTurnCheck() {
  Room11Body& b = body();
  swingSwitchStepSet(b.gas_switch_number, b.gas_switch_arw, FIRE_MAX);
  viewGasHintCheck();
}
