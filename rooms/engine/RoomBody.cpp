// The room body's shared operations: items, candies, sounds and music.
#include "rooms/engine/RoomBody.hpp"

#include <iostream>

#include "rooms/engine/CandyPanel.hpp"
#include "rooms/engine/ItemMenu.hpp"
#include "rooms/engine/RoomStage.hpp"
#include "rt/stage.hpp"
#include "services/Game.hpp"
#include "shell/MainContent.hpp"
#include "shell/owner.hpp"

namespace {
using SoundField = std::pair<const char*, std::string RoomBody::*>;

// The one table tying a shared sound's name to its field. soundNames, soundCreateSet and
// soundAsset all walk it, so an entry added here reaches all three. It is built on the first call
// and kept.
const std::vector<SoundField>& soundFields() {
  static const std::vector<SoundField> fields = {
      {"se_btn_cancel", &RoomBody::se_btn_cancel},     {"se_btn_click01", &RoomBody::se_btn_click01},
      {"se_btn_click02", &RoomBody::se_btn_click02},   {"se_btn_sound", &RoomBody::se_btn_sound},
      {"se_door_close", &RoomBody::se_door_close},     {"se_door_open", &RoomBody::se_door_open},
      {"se_candy_comp01", &RoomBody::se_candy_comp01}, {"se_candy_comp02", &RoomBody::se_candy_comp02},
      {"se_candy_get", &RoomBody::se_candy_get},       {"se_escape", &RoomBody::se_escape},
      {"se_gacha", &RoomBody::se_gacha},               {"se_item_get", &RoomBody::se_item_get},
      {"se_item_menu", &RoomBody::se_item_menu},       {"se_zoom_in", &RoomBody::se_zoom_in},
      {"se_balloon", &RoomBody::se_balloon},           {"se_book", &RoomBody::se_book},
      {"se_button01", &RoomBody::se_button01},         {"se_dial01", &RoomBody::se_dial01},
      {"se_drink01", &RoomBody::se_drink01},           {"se_fan", &RoomBody::se_fan},
      {"se_fire01", &RoomBody::se_fire01},             {"se_key_drop", &RoomBody::se_key_drop},
      {"se_lock01", &RoomBody::se_lock01},             {"se_object01", &RoomBody::se_object01},
      {"se_open01", &RoomBody::se_open01},             {"se_open02", &RoomBody::se_open02},
      {"se_switch01", &RoomBody::se_switch01},         {"se_unlock01", &RoomBody::se_unlock01},
      {"se_water01", &RoomBody::se_water01},           {"se_water02", &RoomBody::se_water02},
      {"se_write", &RoomBody::se_write}};
  return fields;
}
}  // namespace

// The list is built once, in the table's order, and returned by reference, so it stays valid for
// later callers.
const std::vector<std::string>& RoomBody::soundNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> v;
    for (const auto& [name, field] : soundFields()) v.push_back(name);
    return v;
  }();
  return names;
}

RoomBody::RoomBody(int number) : number_(number) {
  addFrameScript(1, [this] {
    startBodySet();
    stop();
  });
}

// Runs before the children's set-ups, which read the state made here.
void RoomBody::startBodySet() {
  parent_mc = ownerUp<MainContent>(this, 2);
  // Any of these children may be absent; the item and candy operations test the menu and panel
  // pointers before each use.
  stage_mc = childAs<RoomStage>("stage_mc");
  menu_mc = childAs<ItemMenu>("menu_mc");
  candy_mc = childAs<CandyPanel>("candy_mc");
  soundCreateSet();
  startSystemSet();
  room_number = number_;
  bgm_play = "BGM_play01";
  // Comes last so that the room's own set-up finds the cleared lists, the room number and the
  // default music in place and can replace them.
  startGameSet();
}

void RoomBody::soundCreateSet() {
  // The first three characters are swapped for the upper-case prefix: "se_open01" gives
  // "SE_open01".
  for (const auto& [name, field] : soundFields()) this->*field = "SE_" + std::string(name).substr(3);
}

void RoomBody::startSystemSet() {
  use_item_num = 0;
  item_array.states_.clear();
  // Candies and menu places are counted from 1, so both lists get one entry more than their
  // maximum and entry 0 stays unused. A use_item_num of 0 can therefore mean that nothing is
  // selected.
  candy_array.slots_.assign(CANDY_MAX + 1, {});
  menu_array.assign(MENU_MAX + 1, "");
  addListener(rt::ev::REMOVED_FROM_STAGE, this, &RoomBody::addEventBgmRemoveSet);
}

// An item that was never set reads as 0, not owned; 1 is held and 2 is used.
int RoomBody::itemState(const std::string& name) const {
  auto it = item_array.find(name);
  return it == item_array.end() ? 0 : it->second;
}

// Keeps a used item used: going from 2 to 1 or 0 is refused with a notice, unless item_return_obj
// lists the present state for that item. Going from 1 back to 0 passes. Callers that act on the
// change must check the result.
bool RoomBody::itemStateSet(const std::string& name, int state) {
  int now = itemState(name);
  auto back = item_return_obj.find(name);
  bool returnable = back != item_return_obj.end() && back->second.count(now);
  if (now >= 2 && state < 2 && !returnable) {
    refusedNotice("item \"" + name + "\" is used (" + std::to_string(now) + "); setting it to " +
                  std::to_string(state) + " was refused");
    return false;
  }
  item_array.states_[name] = state;
  return true;
}

void RoomBody::refusedNotice(const std::string& what) const {
  std::cerr << "eighteen-rooms: room " << room_number << ": " << what << std::endl;
}

void RoomBody::itemGetSet(const std::string& name) {
  // A refused change ends here, so a used item brings no sound, menu refresh or hint marks.
  if (!itemStateSet(name, 1)) return;
  if (menu_mc) menu_mc->menuViewSet();
  soundPlaySet("se_item_get");
  if (auto it = item_mark_obj.find(name); it != item_mark_obj.end())
    for (int step : it->second) hintStepMarkSet(step);
}

bool RoomBody::itemUseCheck(const std::string& name) const {
  // Index 0 is no selection; the upper bound keeps the lookup inside the menu list.
  if (use_item_num < 1 || use_item_num >= static_cast<int>(menu_array.size())) return false;
  return menu_array[use_item_num] == name;
}

void RoomBody::itemUsedSet() {
  use_item_num = 0;
  if (menu_mc) menu_mc->menuViewSet();
}

// A used item still counts as got, so a container it came from stays empty after the item is
// spent.
bool RoomBody::checkerGetItem(const std::string& name) const { return itemState(name) > 0; }
bool RoomBody::checkerUsingItem(const std::string& name) const {
  return itemState(name) == 1 && itemUseCheck(name);
}
bool RoomBody::checkerUsedItem(const std::string& name) const { return itemState(name) == 2; }

bool RoomBody::checkerGetCandy(int n) const {
  // The size test covers a call made before the slots exist.
  return n >= 1 && n <= CANDY_MAX && candy_array.size() > static_cast<size_t>(n) && candy_array[n].get_code == 1;
}

std::string RoomBody::checkerCandyName(int n) const {
  bool known = n >= 1 && n <= CANDY_MAX && candy_array.size() > static_cast<size_t>(n);
  return known ? candy_array[n].candy_name : "";
}

void RoomBody::candyGetSet(int n) {
  // A number outside 1 .. CANDY_MAX leaves before any effect, sound or mark.
  if (n < 1 || n > CANDY_MAX || candy_array.size() <= static_cast<size_t>(n)) return;
  candyEffectAddSet();
  // Recorded before the panel is told, so that the panel can already read the candy as found.
  candy_array.slots_[n].get_code = 1;
  if (candy_mc) candy_mc->candyGetCheck(n);
  soundPlaySet("se_candy_get");
  // One candy may mark several hint steps, or none when it is not listed.
  if (auto it = candy_mark_obj.find(n); it != candy_mark_obj.end())
    for (int step : it->second) hintStepMarkSet(step);
}

// The effect sits where the tap happened, on top of everything, and never takes a tap itself.
void RoomBody::candyEffectAddSet() {
  rt::Stage* st = rt::Stage::current();
  auto effect = st ? st->factory().make("CandyGet") : nullptr;
  // Without a stage or a "CandyGet" clip only the effect is lost; candyGetSet goes on to record
  // the candy.
  if (!effect) return;
  rt::Point p = pointer();
  effect->setPosition(p.x, p.y);
  effect->setMouseEnabled(false);
  if (auto* c = effect->asContainer()) c->setMouseChildren(false);
  addChild(effect);
}

void RoomBody::candyEffectRemoveSet(rt::DisplayObject* effect) {
  // The parent test makes a second removal, or an effect held by another container, a no-op.
  if (effect && effect->parent() == this) removeChild(effect);
}

// Shared sounds are searched before the room's own, so a room entry under a shared name is not
// reached. The pointer leads into this body's own fields and is valid only while they live.
const std::string* RoomBody::soundAsset(const std::string& name) const {
  for (const auto& [n, field] : soundFields())
    if (name == n) return &(this->*field);
  auto it = room_sound_obj.find(name);
  return it == room_sound_obj.end() ? nullptr : &it->second;
}

void RoomBody::soundPlaySet(const std::string& name) {
  const std::string* asset = soundAsset(name);
  // An unknown name or an empty asset is silent rather than an error.
  if (!asset || asset->empty()) return;
  ch_sound_effect_obj.play(name, *asset);
}

void RoomBody::bgmPlaySet() {
  // The music plays under the fixed name "bgm_play", whatever asset the field holds, so bgmStopSet
  // can stop it by that name.
  ch_bgm_effect = ch_sound_effect_obj.play("bgm_play", bgm_play, 0, 9999);
  if (parent_mc) parent_mc->bgm_play_mc = this;
}

void RoomBody::bgmStopSet() {
  if (ch_bgm_effect) ch_sound_effect_obj.stop("bgm_play");
  // The cleared handle lets a repeated stop skip the sound call, as when the escape has stopped
  // the music and the body then leaves the stage.
  ch_bgm_effect = {};
  if (parent_mc) parent_mc->bgm_play_mc = nullptr;
}

void RoomBody::addEventBgmRemoveSet(rt::Event&) {
  bgmStopSet();
  removeListener(rt::ev::REMOVED_FROM_STAGE, this, &RoomBody::addEventBgmRemoveSet);
}

void RoomBody::hintStepMarkSet(int step) const {
  // Without a running Game the mark is dropped, so rooms can call this unconditionally.
  if (Game::_instance) Game::_instance->passAnswer(step);
}

rt::Json RoomBody::puzzleFields() const {
  return {{"keta4_pass_array", keta4_pass_array},
          {"keta4_input_array", keta4_input_array},
          {"keta4_pass_lock", keta4_pass_lock},
          {"machine_gacha_flag", machine_gacha_flag}};
}

void RoomBody::itemArraySet(const std::vector<std::string>& items) {
  // Going through itemStateSet means that a used item keeps its state, with a notice, when the
  // list is set again.
  for (const auto& name : items) itemStateSet(name, 0);
}

void RoomBody::candyArraySet(const std::vector<std::string>& names) {
  for (size_t i = 0; i < names.size() && i < CANDY_MAX; ++i) {
    // The first name goes to slot 1, and names past CANDY_MAX are ignored.
    CandyRecord& rec = candy_array.slots_[i + 1];
    if (rec.get_code == 1) refusedNotice("candy " + std::to_string(i + 1) + " is found; losing it was refused");
    // Only the name is replaced; keeping get_code means a candy already found stays found.
    rec = {names[i], rec.get_code};
  }
}

// Starts the keypad afresh: locked, with the new code and an input of four zeros.
void RoomBody::keypadSet(const std::vector<int>& code) {
  keta4_pass_lock = false;
  keta4_pass_array = code;
  keta4_input_array = {0, 0, 0, 0};
}

void RoomBody::menuArraySet(const std::vector<std::string>& items) {
  // The first item goes to place 1, items past MENU_MAX are ignored, and places beyond a shorter
  // list keep what they held.
  for (size_t i = 0; i < items.size() && i < MENU_MAX; ++i) menu_array[i + 1] = items[i];
}
