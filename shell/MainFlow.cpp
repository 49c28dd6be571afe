// The main content clip's screen flow: the transitions' callbacks and room entry.
//
//   label            event                              next
//   "in_title"       scene-in ends                      "title"
//   "in_play"        scene-in ends                      "play"
//   "out_title",
//   "out_rooms"      scene-out ends                     room entry, "in_play"
//   "out_play"       scene-out ends                     "change"
//   "change"         room-change frame 2                room entry, "in_play"
//   anything else    any callback                       nothing
#include <algorithm>
#include <functional>

#include "rt/stage.hpp"
#include "services/Game.hpp"
#include "services/SDKManager.hpp"
#include "shell/MainContent.hpp"
#include "shell/RoomBodyBase.hpp"
#include "shell/SaveRecord.hpp"

void MainContent::sceneInFinishCheck() {
  std::string label = currentLabel();
  if (label == "in_title") gotoAndStop("title");
  else if (label == "in_play") gotoAndStop("play");
}

void MainContent::sceneOutFinishCheck() {
  std::string label = currentLabel();
  if (label == "out_title" || label == "out_rooms") enterRoomSet();
  else if (label == "out_play") gotoAndStop("change");
}

void MainContent::sceneRoomChangeFinishCheck() {
  if (currentLabel() == "change") enterRoomSet();
}

void MainContent::enterRoomSet() {
  inRoom();
  gotoAndStop("in_play");
  require<rt::Clip>("play_mc")->gotoAndStop(play_room_number);
}

void MainContent::inRoom() {
  // No road may lead past the last room or before the first.
  play_room_number = std::clamp(play_room_number, 1, ROOMS_MAX);
  if (Game* game = Game::_instance) {
    game->currentRoom = play_room_number;
    game->setCurAnsState();
  }
  SDKManager::getInstance()->kyt_startLevel(std::to_string(play_room_number));
  if (!share_obj) return;
  if (SaveRecord::maxLevel(share_obj->get(SaveRecord::MAX_LEVEL)) < play_room_number) {
    share_obj->set(SaveRecord::MAX_LEVEL, play_room_number);
    recordFlush();
  }
}

namespace {
// Looks for the pointer by identity only, so a stale one is never touched.
bool holds(const rt::DisplayObject* tree, const rt::DisplayObject* wanted) {
  if (tree == wanted) return true;
  if (auto* c = dynamic_cast<const rt::Container*>(tree))
    for (auto& k : c->children())
      if (holds(k.get(), wanted)) return true;
  return false;
}
}  // namespace

RoomBodyBase* MainContent::playingBody() const {
  if (!bgm_play_mc) return nullptr;
  auto* play = childAs<rt::Clip>("play_mc");
  return play && holds(play, static_cast<const rt::DisplayObject*>(bgm_play_mc)) ? bgm_play_mc : nullptr;
}

// A room already escaped takes no hint: one spent there would be lost.
void MainContent::playBarsHideSet() {
  if (rt::DisplayObject* bar = child("hint_mc")) bar->setVisible(false);
  for (const auto& c : children())
    if (auto* holder = c->asContainer())
      if (rt::DisplayObject* menu = holder->child("option_menu_mc")) menu->setVisible(false);
}
