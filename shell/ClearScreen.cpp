// The clear screens.
#include "shell/ClearScreen.hpp"

#include <algorithm>

#include "rt/stage.hpp"
#include "services/KytSDKInterface.hpp"
#include "services/SDKManager.hpp"
#include "services/panels.hpp"
#include "shell/MainContent.hpp"
#include "shell/RoomBodyBase.hpp"
#include "shell/SaveRecord.hpp"
#include "shell/listen.hpp"
#include "shell/owner.hpp"

// Runs the screens shown once a room is cleared. On frame 1 each screen finds its two owners,
// hides the play bars, wires its button, hands the room number to roomClearCheck and then lets
// dataSaveErrorCheck compare it with what storage holds. The owners come first because the later
// steps use parent_mc and root_mc without a null test; when either is missing, nothing is set up.
// A tap then sends the main content on to the next room or back to its title, while the save
// notice opens and closes on its own.
bool ClearScreen::ownersSet() {
  parent_mc = ownerUp<MainContent>(this, 5);
  root_mc = ownerUp<RoomBodyBase>(this, 3);
  if (parent_mc && root_mc) return true;
  if (rt::Stage* st = rt::Stage::current())
    st->reportError("art contract: clear screen " + path() +
                    " needs a room body three parents up and the main content five parents up");
  return false;
}

void ClearScreen::soundPlaySet(const std::string& name) { root_mc->soundPlaySet(name); }

// A candy whose name comes back empty keeps the frame it is on.
void ClearScreen::candyRowSet(rt::Clip& row) {
  for (int n = 1; n <= 5; ++n) {
    auto* candy = row.require<rt::Clip>("candy" + std::to_string(n) + "_mc");
    std::string name = root_mc->checkerCandyName(n);
    if (!name.empty()) candy->gotoAndStop(name);
  }
}

// Has to follow roomClearCheck, which writes the number that is read back here. A replayed room
// passes without a new write as long as storage already holds a number at least as high.
void ClearScreen::dataSaveErrorCheck() {
  if (parent_mc->checkerRoomDataSave(root_mc->room_number)) {
    errorWindowDeleteSet();
    return;
  }
  error_mc->setVisible(true);
  error_mc->gotoAndStop(1);
  auto* btn = error_mc->require<rt::Clip>("error_btn");
  btn->setMouseChildren(false);
  tapUntilRemoved(btn, this, &ClearScreen::errorViewBtnClick);
}

void ClearScreen::errorViewBtnClick(rt::Event&) {
  error_mc->gotoAndStop("error");
  tapUntilRemoved(error_mc->require("close_btn"), this, &ClearScreen::errorCloseBtnClick);
  soundPlaySet("se_btn_click02");
}

void ClearScreen::errorCloseBtnClick(rt::Event&) {
  errorWindowDeleteSet();
  soundPlaySet("se_btn_cancel");
}

void ClearScreen::errorWindowDeleteSet() {
  error_mc->setVisible(false);
  error_mc->gotoAndStop("empty");
}

RoomClearScreen::RoomClearScreen() {
  addFrameScript(1, [this] {
    if (!ownersSet()) return;
    ending_mc = require<rt::Clip>("ending_mc");
    error_mc = ending_mc->require<rt::Clip>("error_mc");
    startEntrySet();
    stop();
  });
}

void RoomClearScreen::startEntrySet() {
  parent_mc->playBarsHideSet();
  int room = root_mc->room_number;
  // No road leads past the last room: without a next room the screen only leads back to the title.
  bool last = room >= MainContent::ROOMS_MAX;
  // The look is chosen before the buttons are looked up, since back_btn is required on "coming"
  // and play_btn on frame 1.
  if (last) ending_mc->gotoAndStop("coming");
  else ending_mc->gotoAndStop(1);
  if (last) tapUntilRemoved(ending_mc->require("back_btn"), this, &RoomClearScreen::backBtnClick);
  else tapUntilRemoved(ending_mc->require("play_btn"), this, &RoomClearScreen::playBtnClick);
  ending_mc->require<rt::Clip>("room_mc")->require<rt::Clip>("image_mc")->gotoAndStop(room);
  if (!last) candyRowSet(*ending_mc);
  parent_mc->roomClearCheck(room);
  dataSaveErrorCheck();
}

void RoomClearScreen::playBtnClick(rt::Event&) {
  // The screen stays under the 31-frame exit transition; a second tap would skip a room.
  if (next_lock) return;
  next_lock = true;
  int next = std::min(root_mc->room_number + 1, MainContent::ROOMS_MAX);
  // Set before the jump, because room entry at the end of the transition reads play_room_number.
  parent_mc->play_room_number = next;
  parent_mc->gotoAndStop("out_play");
  soundPlaySet("se_btn_click01");
  SDKManager* sdk = SDKManager::getInstance();
  if (kytFlagIsTrue(sdk->kyt_getIntersFlag())) sdk->showInterstitialAd(std::to_string(next));
  // The cleared room is next - 1: play_btn is wired only below ROOMS_MAX, so the clamp above never
  // makes the two equal.
  sdk->kyt_finishLevel(std::to_string(next - 1));
  bool rated = parent_mc->share_obj && SaveRecord::isTrue(parent_mc->share_obj->get(SaveRecord::EVALUATE));
  // Clearing room 3 gives next = 4, the first value that can open the panel. Without a save record
  // the player counts as not having rated.
  if (next > 3 && !rated && kytFlagIsTrue(sdk->kyt_getRateFlag())) openPanel("Evaluate");
}

void RoomClearScreen::backBtnClick(rt::Event&) {
  RoomBodyBase* body = root_mc;  // the screen leaves the display with the room
  parent_mc->gotoAndStop("title");
  body->soundPlaySet("se_door_close");
}

FinalClearScreen::FinalClearScreen() {
  addFrameScript(1, [this] {
    if (!ownersSet()) return;
    error_mc = require<rt::Clip>("error_mc");
    startEntrySet();
    stop();
  });
}

void FinalClearScreen::startEntrySet() {
  parent_mc->playBarsHideSet();
  tapUntilRemoved(require("back_btn"), this, &FinalClearScreen::backBtnClick);
  candyRowSet(*this);
  parent_mc->roomClearCheck(root_mc->room_number);
  dataSaveErrorCheck();
}

void FinalClearScreen::backBtnClick(rt::Event&) {
  RoomBodyBase* body = root_mc;  // the screen leaves the display with the room
  parent_mc->gotoAndStop("title");
  body->soundPlaySet("se_door_close");
}
