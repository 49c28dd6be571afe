// The title screen.
#include "shell/TitleScreen.hpp"

#include "services/Game.hpp"
#include "shell/HowToPlay.hpp"
#include "shell/MainContent.hpp"
#include "shell/owner.hpp"

// Frame 1 finds the parent MainContent and stores it before any button is wired, because the tap
// handlers use root_mc without a check. From then on, taps on play and rooms move the main content
// to another label, a tap on how-to starts the how-to panel, and leaving the stage unwires all
// three.
TitleScreen::TitleScreen() {
  addFrameScript(1, [this] {
    root_mc = ownerUp<MainContent>(this, 1);
    if (!root_mc) return;
    if (Game::_instance) Game::_instance->root_mc = root_mc;
    startTitleSet();
    startTitleAppSet();
    stop();
  });
}

void TitleScreen::startTitleSet() {
  require("play_btn")->addListener(rt::ev::TAP, this, &TitleScreen::playBtnClick);
  require("rooms_btn")->addListener(rt::ev::TAP, this, &TitleScreen::roomsBtnClick);
  require("howto_btn")->addListener(rt::ev::TAP, this, &TitleScreen::howtoBtnClick);
  addListener(rt::ev::REMOVED_FROM_STAGE, this, &TitleScreen::addEventAllRemoveSet);
}

void TitleScreen::addEventAllRemoveSet(rt::Event&) {
  // A button that is no longer a child is skipped here, whereas the wiring uses require.
  if (auto* b = child("play_btn")) b->removeListener(rt::ev::TAP, this, &TitleScreen::playBtnClick);
  if (auto* b = child("rooms_btn")) b->removeListener(rt::ev::TAP, this, &TitleScreen::roomsBtnClick);
  if (auto* b = child("howto_btn")) b->removeListener(rt::ev::TAP, this, &TitleScreen::howtoBtnClick);
  removeListener(rt::ev::REMOVED_FROM_STAGE, this, &TitleScreen::addEventAllRemoveSet);
}

void TitleScreen::startTitleAppSet() {
  int c = root_mc->complete_number;
  // One past the completed count, capped at the last room: 0 gives 1, 17 gives 18, and 18 stays
  // 18. The result is also the frame shown by image_mc.
  root_mc->play_room_number = c >= MainContent::ROOMS_MAX ? MainContent::ROOMS_MAX : c + 1;
  require<rt::Clip>("image_mc")->gotoAndStop(root_mc->play_room_number);
}

void TitleScreen::playBtnClick(rt::Event&) {
  root_mc->gotoAndStop("out_title");
  root_mc->soundPlaySet("se_btn_click01");
}

void TitleScreen::roomsBtnClick(rt::Event&) {
  root_mc->gotoAndStop("rooms");
  root_mc->soundPlaySet("se_door_open");
}

void TitleScreen::howtoBtnClick(rt::Event&) {
  require<HowToPlay>("howto_mc")->howtoViewStartSet();
  root_mc->soundPlaySet("se_btn_click02");
}
