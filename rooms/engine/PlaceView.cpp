// The place view's template: set-up, tap dispatch, close-ups, and the door and candy machine.
#include "rooms/engine/PlaceView.hpp"

#include "rooms/engine/RoomBody.hpp"
#include "rooms/engine/RoomStage.hpp"
#include "rooms/engine/names.hpp"
#include "rooms/engine/wiring.hpp"
#include "shell/owner.hpp"

// The set-up waits for the frame 1 script because a clip under construction has no parent yet, so
// the owners three and two levels up could not be found in the constructor body.
PlaceView::PlaceView(Shape shape) : shape_(shape) {
  addFrameScript(1, [this] {
    root_mc = ownerUp<RoomBody>(this, 3);
    stage_mc = ownerUp<RoomStage>(this, 2);
    zoom_place_code = "";
    // Runs after the owners and the empty close-up code are set, since it ends in the virtual
    // viewMainPlaceCheck, whose override may read all three.
    startPlaceSet();
    stop();
  });
  if (shape_ == Shape::CloseUps) addFrameScript(2, [this] { stop(); });
}

void PlaceView::startPlaceSet() { moveMainPlaceSet(); }

void PlaceView::moveMainPlaceSet() {
  // The jump comes before main_mc() is looked up, because on a return from a close-up the main
  // picture has to be on the shown frame to be found.
  if (shape_ == Shape::CloseUps) gotoAndStop("main");
  listenUntilRemoved(main_mc(), this, {{rt::ev::TAP, &PlaceView::mainPlaceClick}},
                     &PlaceView::addEventMainPlaceRemoveSet);
  viewMainPlaceCheck();
}

void PlaceView::addEventMainPlaceRemoveSet(rt::Event& e) { removeListenersSet(e, this); }

// Looks the tapped instance up by its name; a tap without a target, or on an instance the table
// does not list, is ignored.
void PlaceView::dispatchSet(const std::map<std::string, Tap>& table, rt::Event& e) {
  if (!e.target) return;
  auto it = table.find(e.target->name());
  if (it == table.end()) return;
  auto keep = e.target->shared_from_this();  // the handler may send the target off the display
  it->second(*e.target);
}

void PlaceView::mainPlaceClick(rt::Event& e) { dispatchSet(main_click_obj, e); }
void PlaceView::zoomPlaceClick(rt::Event& e) { dispatchSet(zoom_click_obj, e); }

// closeUpCode turns the tapped name into the frame label that is both shown and remembered. While
// that code is not empty, shownPicture and leaveButton resolve to zoom_mc and prev_btn.
void PlaceView::systemZoomPlaceMoveSet(const std::string& name) {
  zoom_place_code = closeUpCode(name);
  gotoAndStop(zoom_place_code);
  rt::Clip* zoom = zoom_mc();
  // Dropping an earlier registration first keeps one tap from running the handler twice when a
  // close-up opens while zoom_mc is already listened to.
  zoom->removeListener(rt::ev::TAP, this, &PlaceView::zoomPlaceClick);
  listenUntilRemoved(zoom, this, {{rt::ev::TAP, &PlaceView::zoomPlaceClick}},
                     &PlaceView::addEventZoomPlaceRemoveSet);
  rt::DisplayObject* prev = require("prev_btn");
  prev->removeListener(rt::ev::TAP, this, &PlaceView::movePrevBtnClick);
  listenUntilRemoved(prev, this, {{rt::ev::TAP, &PlaceView::movePrevBtnClick}},
                     &PlaceView::addEventMoreZoomBackBtnRemoveSet);
}

void PlaceView::addEventZoomPlaceRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
void PlaceView::addEventMoreZoomBackBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }

void PlaceView::movePrevBtnClick(rt::Event&) { systemMainPlaceBackSet(); }

void PlaceView::systemMainPlaceBackSet() {
  // Cleared before the main picture is set up, so that a refresher calling shownPicture or
  // leaveButton gets main_mc and back_btn.
  zoom_place_code = "";
  moveMainPlaceSet();
  if (stage_mc) stage_mc->placeZoomBackBtnSet();
}

// Null also comes back for a null picture or an object that is no container, so a caller needs to
// test only the result.
rt::DisplayObject* PlaceView::part(rt::DisplayObject* picture, const std::string& name) {
  auto* c = picture ? picture->asContainer() : nullptr;
  return c ? c->child(name) : nullptr;
}

RoomBody& PlaceView::room() const { return ownerAs<RoomBody>(root_mc, "room body three"); }

void PlaceView::soundPlaySet(const std::string& name) const {
  // room() throws without a room body, so this test lets a view that has none stay silent instead.
  if (root_mc) room().soundPlaySet(name);
}

void PlaceView::itemPickSet(const std::string& item, const std::function<void()>& redraw, bool overview) {
  // The item is given before the redraw, so a redraw that asks checkerGetItem already finds it
  // taken.
  room().itemGetSet(item);
  if (redraw) redraw();
  if (overview && stage_mc) stage_mc->viewRoomAllCheck();
}

bool PlaceView::itemPickWithToolSet(const std::string& tool, const std::string& item,
                                    const std::function<void()>& redraw, bool overview, const std::string& sound) {
  // The tool goes without a sound or a hint step; `sound` follows only after the item has been
  // given.
  if (!keyUseSet(tool, "", -1)) return false;
  itemPickSet(item, redraw, overview);
  if (!sound.empty()) soundPlaySet(sound);
  return true;
}

void PlaceView::candyPickSet(int n, const std::function<void()>& redraw, bool overview) {
  room().candyGetSet(n);
  if (redraw) redraw();
  if (overview && stage_mc) stage_mc->viewRoomAllCheck();
}

bool PlaceView::itemUseOnceSet(const std::string& item, const std::function<void()>& redraw, bool overview,
                               const std::string& sound, int step) {
  // By the time the redraw runs the item is in state 2, so the redraw may choose its picture with
  // checkerUsedItem.
  if (!keyUseSet(item, sound, step)) return false;
  if (redraw) redraw();
  if (overview && stage_mc) stage_mc->viewRoomAllCheck();
  return true;
}

// The gate shared by the use patterns: the item must be in state 1 and selected in the menu. It
// moves to state 2 before itemUsedSet clears the selection and refreshes the menu. Repeating the
// call with the same key returns false, because state 2 no longer passes the gate.
bool PlaceView::keyUseSet(const std::string& key, const std::string& sound, int step) {
  if (!room().checkerUsingItem(key)) return false;
  room().itemStateSet(key, 2);
  room().itemUsedSet();
  if (!sound.empty()) soundPlaySet(sound);
  // Step 0 is a real step; a negative one, such as the default -1, marks nothing.
  if (step >= 0) room().hintStepMarkSet(step);
  return true;
}

PlaceView::LockResult PlaceView::itemLockSet(const std::string& key, const std::function<void()>& open, int step,
                                             const std::string& openSound) {
  // The first tap ends here with the key in state 2. The next tap fails this test, finds the used
  // key below and opens.
  if (keyUseSet(key, "se_unlock01", step)) return LockResult::Unlocked;
  if (room().checkerUsedItem(key)) {
    if (open) open();
    soundPlaySet(openSound);
    return LockResult::Opened;
  }
  soundPlaySet("se_lock01");
  return LockResult::Locked;
}

bool PlaceView::itemUnlockSet(const std::string& key, const std::function<void()>& redraw, int step,
                              const std::string& sound) {
  if (!keyUseSet(key, sound, step)) {
    soundPlaySet("se_lock01");
    return false;
  }
  if (redraw) redraw();
  return true;
}

void PlaceView::containerOpenSet(rt::DisplayObject* picture, bool taken, const std::string& content) {
  RoomStage::viewFrameSet(picture, taken ? "empty" : content);
}

void PlaceView::keypadBoxCloseSet(rt::DisplayObject* box, const std::string& lockedFrame) const {
  // keypadSet starts the flag at false, so the box shows `lockedFrame` until the flag turns true.
  RoomStage::viewFrameSet(box, room().keta4_pass_lock ? "unlock" : lockedFrame);
}

void PlaceView::keypadBoxOpenSet(rt::DisplayObject* box, const std::string& item, const std::string& content) const {
  containerOpenSet(box, room().checkerGetItem(item), content);
}

void PlaceView::keypadInputViewSet(rt::DisplayObject* box) const {
  if (rt::DisplayObject* pad = part(box, "input_mc")) pad->setVisible(true);
}

void PlaceView::keypadBoxClearSet(rt::DisplayObject* box, const std::string& lockedFrame) const {
  // The flag keta4_pass_lock must already be true here, or the box is drawn with its locked frame
  // while the unlock sound plays.
  keypadBoxCloseSet(box, lockedFrame);
  soundPlaySet("se_unlock01");
}

// The door: the key in hand unlocks; the next tap plays the escape with the leave button hidden and the
// picture deaf to taps; without the key, the lock sound.
void PlaceView::doorOpenCheck() {
  if (keyUseSet("candy_key", "se_unlock01", -1)) return;
  if (!room().checkerUsedItem("candy_key")) return soundPlaySet("se_lock01");
  leaveButton()->setVisible(false);
  shownPicture()->gotoAndPlay("escape");
  // Taps are not turned on again for the door: its clip runs on to goEndingCheck, which sends the
  // stage to "ending".
  pictureTapsSet(false);
  soundPlaySet("se_door_open");
}

void PlaceView::escapeSoundSet() {
  // The music stops first, so the escape sound plays without it.
  if (root_mc) root_mc->bgmStopSet();
  soundPlaySet(escape_sound);
}

void PlaceView::goEndingCheck() {
  if (stage_mc) stage_mc->gotoAndStop("ending");
}

void PlaceView::viewCandyMachineAllCheck() {
  if (!stage_mc) return;
  stage_mc->viewCandyMachineCheck(shownPicture());
  stage_mc->viewRoomAllCheck();
}

void PlaceView::machineCoinCheck() {
  // Without the coin in hand a tap does nothing, not even the lock sound.
  if (keyUseSet("coin01", "se_object01", machine_coin_mark)) viewCandyMachineAllCheck();
}

// Hides the leave button and stops taps so that the player can neither leave nor restart the turn
// midway. machineGachaFinishSet, called from the clip's finish frame, reverses both.
void PlaceView::machineGachaCheck() {
  leaveButton()->setVisible(false);
  shownPicture()->gotoAndPlay("gacha");
  pictureTapsSet(false);
  soundPlaySet("se_gacha");
}

void PlaceView::machineGachaSoundSet() { soundPlaySet("se_gacha"); }

void PlaceView::machineGachaFinishSet(rt::Clip*) {
  leaveButton()->setVisible(true);
  // Set before the redraws below, so that they read the finished turn.
  room().machine_gacha_flag = true;
  pictureTapsSet(true);
  viewCandyMachineAllCheck();
}

// While a prop animates, its picture dispatches no taps.
void PlaceView::pictureTapsSet(bool on) {
  // A listener is removed by its handler, so this must be the one registered on the shown picture:
  // mainPlaceClick on main_mc, zoomPlaceClick on zoom_mc. With the other one, taps would stay on.
  RoomHandler<PlaceView> click = zoom_place_code.empty() ? &PlaceView::mainPlaceClick : &PlaceView::zoomPlaceClick;
  if (on) shownPicture()->addListener(rt::ev::TAP, this, click);
  else shownPicture()->removeListener(rt::ev::TAP, this, click);
}
