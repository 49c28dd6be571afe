// Room 18's data. The answers go with the art: the shelf's arrows give the window's presses, the left
// wall's cake slices the curtain cells, the table's cake the book's code.
#include "rooms/room18/Room18Body.hpp"

Room18Body::Room18Body() : RoomBody(18), se_ending("SE_ending") {
  item_mark_obj = {{"ribbon01", {1}}, {"box01", {4}}, {"coin01", {6}}, {"bouquet01", {8}}};
  candy_mark_obj = {{2, {9}}, {3, {0}}, {4, {7}}, {5, {2}}};
  room_sound_obj = {{"se_ending", se_ending}};
}

void Room18Body::startGameSet() {
  itemArraySet({"ribbon01", "box01", "bouquet01", "coin01", "candy_key"});
  candyArraySet({"ball18", "wrap12", "stick07", "square01", "pop02"});
  window_pass_array = {"L", "L", "R", "L", "R", "R"};
  window_pass_lock = false;
  device_pass_array = {4, 7, 2, 5};
  device_input_array = {1, 1, 1, 1};
  device_pass_lock = false;
  keypadSet({6, 0, 3, 9});
  machine_gacha_flag = false;
}

void Room18Body::menuDataCheck() { menuArraySet({"ribbon01", "box01", "bouquet01", "coin01", "candy_key"}); }

rt::Json Room18Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["window_pass_array"] = window_pass_array;
  fields["window_pass_lock"] = window_pass_lock;
  fields["device_pass_array"] = device_pass_array;
  fields["device_input_array"] = device_input_array;
  fields["device_pass_lock"] = device_pass_lock;
  return fields;
}
