// The option menu.
#include "shell/OptionMenu.hpp"

#include "rt/sound.hpp"
#include "shell/MainContent.hpp"
#include "shell/RoomBodyBase.hpp"
#include "shell/listen.hpp"
#include "shell/owner.hpp"

// Switches the menu between a "close" frame with an open button and an "open" frame holding the
// option panel. Opening wires the panel's buttons afresh, and the panel's removal from the stage
// takes the close and title listeners off again. The title button only closes the menu when the
// title is already showing; elsewhere it stops the music, sounds and clips before moving the main
// content to "title".
OptionMenu::OptionMenu() {
  addFrameScript(1, [this] {
    root_mc = ownerUp<MainContent>(this, 2);
    startOptionCloseSet();
    stop();
  });
}

void OptionMenu::startOptionCloseSet() {
  gotoAndStop("close");
  tapUntilRemoved(require("open_btn"), this, &OptionMenu::optionOpenBtnClick);
}

void OptionMenu::optionOpenBtnClick(rt::Event&) {
  startOptionOpenSet();
  soundPlaySet("se_btn_click02");
}

void OptionMenu::startOptionOpenSet() {
  // The jump comes first, because the panel and its buttons are looked up on the "open" frame.
  gotoAndStop("open");
  auto* panel = require<rt::Clip>("option_mc");
  require("close_btn")->addListener(rt::ev::TAP, this, &OptionMenu::optionCloseBtnClick);
  panel->require("close_btn")->addListener(rt::ev::TAP, this, &OptionMenu::optionCloseBtnClick);
  panel->require("title_btn")->addListener(rt::ev::TAP, this, &OptionMenu::optionTitleBtnClick);
  panel->addListener(rt::ev::REMOVED_FROM_STAGE, this, &OptionMenu::optionPanelRemoveSet);
  if (root_mc) root_mc->soundBtnStartSet(panel->require<rt::Clip>("sound_btn"));
  panel->require("bbs_btn")->addListener(rt::ev::TAP, this, &OptionMenu::bbsBtnClick);
  for (int i = 1; i <= APP_SLOTS; ++i) panel->require("app" + std::to_string(i) + "_btn")->setVisible(false);
}

void OptionMenu::optionPanelRemoveSet(rt::Event& e) {
  auto* panel = dynamic_cast<rt::Container*>(e.currentTarget);
  if (!panel) return;
  // Uses child and a null test where the set-up uses require, so a button that is already gone is
  // skipped.
  if (auto* b = child("close_btn")) b->removeListener(rt::ev::TAP, this, &OptionMenu::optionCloseBtnClick);
  if (auto* b = panel->child("close_btn")) b->removeListener(rt::ev::TAP, this, &OptionMenu::optionCloseBtnClick);
  if (auto* b = panel->child("title_btn")) b->removeListener(rt::ev::TAP, this, &OptionMenu::optionTitleBtnClick);
  panel->removeListener(rt::ev::REMOVED_FROM_STAGE, this, &OptionMenu::optionPanelRemoveSet);
}

// The forum button of the art does nothing here.
void OptionMenu::bbsBtnClick(rt::Event&) {}

void OptionMenu::optionCloseBtnClick(rt::Event&) {
  startOptionCloseSet();
  soundPlaySet("se_btn_cancel");
}

void OptionMenu::optionTitleBtnClick(rt::Event& e) {
  if (!root_mc) return;
  if (root_mc->currentLabel() == "title") {
    optionCloseBtnClick(e);
    return;
  }
  // playingBody returns the body only if it still stands in the play clip, so bgmStopSet is not
  // called through a stale pointer.
  if (RoomBodyBase* body = root_mc->playingBody()) body->bgmStopSet();
  root_mc->bgm_play_mc = nullptr;  // also a hook left behind by a body that is gone
  MainContent* main = root_mc;  // this menu leaves the display with the screen
  movieClipAllStopSet();
  main->gotoAndStop("title");
  // Played after movieClipAllStopSet, whose stopAll would otherwise cut the door sound off.
  main->soundPlaySet("se_door_close");
}

namespace {
// Walks the tree depth first. The two tests are separate because a clip can also hold children
// that need stopping.
void stopTree(rt::DisplayObject* o) {
  if (rt::Clip* c = o->asClip()) c->stop();
  if (rt::Container* box = o->asContainer())
    for (auto& k : box->children()) stopTree(k.get());
}
}  // namespace

void OptionMenu::movieClipAllStopSet() {
  rt::SoundSystem::instance().stopAll();
  if (root_mc) stopTree(root_mc);
}

void OptionMenu::soundPlaySet(const std::string& name) {
  if (root_mc) root_mc->soundPlaySet(name);
}
