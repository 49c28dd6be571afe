// Room 16's right wall view.
#include "rooms/room16/Room16RightWallView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/locks.hpp"
#include "rooms/engine/names.hpp"

// Runs five close-ups and a sixth, the switch, nested in the tea one. A tap changes the body's
// state or an item's, then a view method has the stage choose the frame from it; the "All"
// variants repeat this for the overview. The safe works in two halves: a tap records a turn and
// starts the dial, and the dial's last frame calls safeDialTurnFinishCheck to judge it. The
// device's clue runs on press and release instead of taps.
Room16RightWallView::Room16RightWallView() : PlaceView(Shape::CloseUps) {
  onMain("device_btn", &Room16RightWallView::moveDeviceSet);
  onMain("safe_btn", &Room16RightWallView::moveSafeSet);
  onMain("machine_btn", &Room16RightWallView::moveMachineSet);
  onMain("tea_btn", &Room16RightWallView::moveTeaSet);
  onMain("canned_btn", &Room16RightWallView::moveCannedSet);
  onZoom("candy2_btn", &Room16RightWallView::candy02GetCheck);
  onZoom("safe_lock_btn", &Room16RightWallView::safeLockCheck);
  onZoom("safe_L_btn", &Room16RightWallView::safeDialTurnCheck);
  onZoom("safe_R_btn", &Room16RightWallView::safeDialTurnCheck);
  onZoom("coin_get_btn", &Room16RightWallView::itemCoinCheck);
  onZoom("coin_btn", &Room16RightWallView::machineCoinCheck);
  onZoom("gacha_btn", &Room16RightWallView::machineGachaCheck);
  onZoom("candy3_btn", &Room16RightWallView::candy03GetCheck);
  onZoom("cup_set_btn", &Room16RightWallView::teaMachineCupSetCheck);
  onZoom("tea_pour_btn", &Room16RightWallView::teaMachinePourBtnCheck);
  onZoom("cup_get_btn", &Room16RightWallView::itemCupCheck);
  onZoom("tea_get_btn", &Room16RightWallView::itemTeaCheck);
  onZoom("switch_btn", &Room16RightWallView::moveSwitchSet);
  onZoom("switch_on_btn", &Room16RightWallView::switchOnBtnCheck);
  onZoom("switch_off_btn", &Room16RightWallView::switchOffBtnCheck);
  onZoom("canned_open_btn", &Room16RightWallView::cannedOpenCheck);
  onZoom("canned_up_btn", &Room16RightWallView::cannedUpCheck);
  onZoom("canned_down_btn", &Room16RightWallView::cannedDownCheck);
  onZoom("candy4_btn", &Room16RightWallView::candy04GetCheck);
  // Each place has its own frame, so the back button's picture is chosen again whenever one of
  // these frames is entered. A new close-up needs its label here too.
  for (const char* label : {"main", "device", "safe", "machine", "tea", "switch", "canned"})
    addFrameScript(label, [this] { backLookSet(); });
}

// back_btn leaves the place from every close-up here too: there it reads "回房间", beside the close-up's 返回.
void Room16RightWallView::backLookSet() {
  if (auto* back = childAs<rt::Clip>("back_btn")) back->gotoAndStop(currentLabel() == "main" ? 1 : 2);
}

void Room16RightWallView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewSafeCheck(part(pic, "safe_mc"));
  stage().viewCandyMachineCheck(part(pic, "machine_mc"));
  stage().viewTeaMachineCheck(part(pic, "tea_mc"));
  stage().viewCannedCheck(part(pic, "canned_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy2_mc"));
}

// The switch sits inside the tea close-up, so its prev_btn climbs back one level only.
void Room16RightWallView::movePrevBtnClick(rt::Event& e) {
  if (currentLabel() == "switch") return moveTeaSet("tea");
  PlaceView::movePrevBtnClick(e);
}

void Room16RightWallView::moveDeviceSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

void Room16RightWallView::moveSafeSet(const std::string& name) {
  // Turns do not carry over between visits: leaving after six right ones means entering all ten
  // again.
  safe_input_array.clear();
  systemZoomPlaceMoveSet(name);
  viewSafeCheck();
}

void Room16RightWallView::moveMachineSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCandyMachineCheck();
}

void Room16RightWallView::moveTeaSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewTeaMachineCheck();
}

void Room16RightWallView::moveSwitchSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewSwitchCheck();
}

void Room16RightWallView::moveCannedSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCannedDownCheck();
}

// Makes a button with inner parts act as one target: with mouseChildren off, the event comes from
// the button itself and not from a child. A missing button is skipped.
void Room16RightWallView::singleTargetSet(rt::DisplayObject* btn) {
  if (!btn) return;
  btn->setHandCursor(true);
  if (auto* c = btn->asContainer()) c->setMouseChildren(false);
}

void Room16RightWallView::viewDeviceCheck() {
  rt::Clip* device = zoom_mc();
  holdHintArmSet(part(device, "start_btn"), this, &Room16RightWallView::deviceStartBtnPress,
                 &Room16RightWallView::deviceStartBtnOut, &Room16RightWallView::addEventStartBtnRemoveSet);
  stage().viewCandyVisibleCheck(part(device, "candy2_mc"));
}

void Room16RightWallView::viewSafeCheck() {
  rt::Clip* safe = zoom_mc();
  stage().viewSafeCheck(safe);
  // Past frame 1 the safe shows the coin or its empty inside, and the turn buttons need no setting
  // up.
  if (safe->currentFrame() != 1) return;
  singleTargetSet(part(safe, "safe_L_btn"));
  singleTargetSet(part(safe, "safe_R_btn"));
}

void Room16RightWallView::viewSafeAllCheck() {
  viewSafeCheck();
  stage().viewRoomAllCheck();
}

void Room16RightWallView::viewCandyMachineCheck() {
  stage().viewCandyMachineCheck(zoom_mc());
  // The safe also stands in this close-up's background, so it has to follow the lock and the coin
  // as well.
  stage().viewSafeCheck(part(zoom_mc(), "safe_mc"));
}

void Room16RightWallView::viewCandyMachineAllCheck() {
  viewCandyMachineCheck();
  stage().viewRoomAllCheck();
}

void Room16RightWallView::viewTeaMachineCheck() {
  rt::Clip* tea = zoom_mc();
  stage().viewTeaMachineCheck(tea);
  const std::string& label = tea->currentLabel();
  // The pour button is prepared on the resting picture and with the empty cup in place, the two
  // states where a press can still be answered.
  if (tea->currentFrame() == 1 || label == "cup") singleTargetSet(part(tea, "tea_pour_btn"));
}

void Room16RightWallView::viewTeaMachineAllCheck() {
  viewTeaMachineCheck();
  stage().viewRoomAllCheck();
}

// The flag decides the switch's own picture; the small tea machine beside it follows the cup's
// state.
void Room16RightWallView::viewSwitchCheck() {
  RoomStage::viewFrameSet(zoom_mc(), body().tea_switch_flag ? "on" : "");
  stage().viewTeaMachineCheck(part(zoom_mc(), "tea_mc"));
}

void Room16RightWallView::viewCannedDownCheck() { stage().viewCannedCheck(zoom_mc()); }
void Room16RightWallView::viewCannedUpCheck() { containerOpenSet(zoom_mc(), room().checkerGetCandy(4), "candy"); }

void Room16RightWallView::candy02GetCheck(rt::DisplayObject& btn) {
  rt::DisplayObject* candy = btn.parent();
  candyPickSet(2, [this, candy] { stage().viewCandyVisibleCheck(candy); }, true);
}

void Room16RightWallView::safeLockCheck() { soundPlaySet("se_lock01"); }

// One turn: the picture is deaf to taps until the dial's animation ends and the turns are judged.
void Room16RightWallView::safeDialTurnCheck(rt::DisplayObject& btn) {
  // The symbol must be "L" or "R": it is compared with safe_pass_array and is also the dial's
  // frame label.
  std::string symbol = nameSymbol(btn.name());
  auto* dial = dynamic_cast<rt::Clip*>(part(zoom_mc(), "dial_mc"));
  if (!dial) return;
  // An eleventh turn pushes out the oldest, so a stray first turn does no harm: L followed by the
  // correct ten still opens the safe.
  slidingWindowPush(safe_input_array, symbol, TURN_MAX, body().safe_pass_array);
  dial->gotoAndPlay(symbol);
  // Removal here and the re-adding in safeDialTurnFinishCheck must name the same object pointer
  // and method, or the pair would not match.
  zoom_mc()->removeListener(rt::ev::TAP, static_cast<PlaceView*>(this), &PlaceView::zoomPlaceClick);
  soundPlaySet("se_dial01");
}

// Called by Room16DialClip on the last frame of either turn, 7 or 13.
void Room16RightWallView::safeDialTurnFinishCheck() {
  if (auto* dial = dynamic_cast<rt::Clip*>(part(zoom_mc(), "dial_mc"))) dial->gotoAndStop(1);
  // Taps come back before the turns are judged, because a wrong or still short sequence returns on
  // the next line and the player must be able to go on.
  zoom_mc()->addListener(rt::ev::TAP, static_cast<PlaceView*>(this), &PlaceView::zoomPlaceClick);
  if (!sameJoined(body().safe_pass_array, safe_input_array)) return;
  // Set before the redraw: the stage reads it to change the safe from closed to "coin", in the
  // close-up and on the overview.
  body().safe_pass_lock = true;
  viewSafeAllCheck();
  soundPlaySet("se_unlock01");
}

void Room16RightWallView::itemCoinCheck() {
  itemPickSet("coin01", [this] { viewSafeAllCheck(); }, false);
}

void Room16RightWallView::candy03GetCheck() {
  candyPickSet(3, [this] { viewCandyMachineAllCheck(); }, false);
}

// While cup01 is in state 2 the stage draws "cup", and teaMachinePourBtnCheck accepts a press.
void Room16RightWallView::teaMachineCupSetCheck() {
  itemUseOnceSet("cup01", [this] { viewTeaMachineAllCheck(); }, false, "se_open02", 3);
}

// Tea pours only with the switch on and the empty cup standing ready; any other press just clicks.
void Room16RightWallView::teaMachinePourBtnCheck() {
  Room16Body& b = body();
  if (!b.tea_switch_flag || b.itemState("cup01") != 2) return soundPlaySet("se_button01");
  // The state goes from 2 to CUP_FILLED, so the redraw shows "tea" and a second press falls into
  // the plain click above.
  b.itemStateSet("cup01", Room16Body::CUP_FILLED);
  viewTeaMachineAllCheck();
  soundPlaySet("se_drink01");
  b.hintStepMarkSet(5);
}

void Room16RightWallView::itemCupCheck() {
  itemPickSet("cup01", [this] { viewTeaMachineAllCheck(); }, false);
}

// The tea is an item of its own: taking cup02 while cup01 stays CUP_FILLED turns the machine to
// "empty".
void Room16RightWallView::itemTeaCheck() {
  itemPickSet("cup02", [this] { viewTeaMachineAllCheck(); }, false);
}

// No overview refresh is needed, since the tea machine's picture there does not depend on the
// switch.
void Room16RightWallView::switchOnBtnCheck() {
  body().tea_switch_flag = true;
  viewSwitchCheck();
  soundPlaySet("se_switch01");
  body().hintStepMarkSet(4);
}

void Room16RightWallView::switchOffBtnCheck() {
  body().tea_switch_flag = false;
  viewSwitchCheck();
  soundPlaySet("se_switch01");
}

void Room16RightWallView::cannedOpenCheck() {
  // A failed use, such as without the spoon in hand, gives the locked sound; a successful one
  // redraws the can as "open".
  if (!itemUseOnceSet("spoon01", [this] { viewCannedDownCheck(); }, false)) soundPlaySet("se_lock01");
}

void Room16RightWallView::cannedUpCheck() { viewCannedUpCheck(); }
void Room16RightWallView::cannedDownCheck() { viewCannedDownCheck(); }

void Room16RightWallView::candy04GetCheck() {
  candyPickSet(4, [this] { viewCannedUpCheck(); }, false);
}

// The clue plays on while the button is held; letting go rewinds it with a click.
void Room16RightWallView::deviceStartBtnPress(rt::Event& e) {
  if (auto* hint = dynamic_cast<rt::Clip*>(part(e.currentTarget->parent(), "hint_mc"))) hint->play();
  room().hintStepMarkSet(10);
}

void Room16RightWallView::deviceStartBtnOut(rt::Event& e) {
  auto* hint = dynamic_cast<rt::Clip*>(part(e.currentTarget->parent(), "hint_mc"));
  // Frame 1 means the clue is not running or was already rewound, so a second release event makes
  // no second click.
  if (!hint || hint->currentFrame() == 1) return;
  hint->gotoAndStop(1);
  soundPlaySet("se_button01");
}

void Room16RightWallView::addEventStartBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
