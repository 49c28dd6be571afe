// Room 9's data. The answers go with the art: the band poster on the right wall shows the poses, the
// digits under the lamp (read through the sunglasses) the box's code.
#include "rooms/room09/Room09Body.hpp"

Room09Body::Room09Body() : RoomBody(9) {
  item_mark_obj = {{"sunglass01", {1}}, {"record01", {4}}, {"microphone01", {7}}, {"coin01", {6}}};
  candy_mark_obj = {{1, {8}}, {2, {0}}, {3, {2}}, {4, {9}}};
}

void Room09Body::startGameSet() {
  itemArraySet({"sunglass01", "record01", "microphone01", "coin01", "candy_key"});
  candyArraySet({"pop01", "square02", "wrap07", "stick01", "ball09"});
  device_pass_array = {3, 1, 2};
  device_input_array = {0, 0, 0};
  device_pass_lock = false;
  turntable_lock = false;
  keypadSet({5, 2, 8, 6});
  machine_gacha_flag = false;
}

void Room09Body::menuDataCheck() { menuArraySet({"sunglass01", "record01", "microphone01", "coin01", "candy_key"}); }

rt::Json Room09Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["device_pass_array"] = device_pass_array;
  fields["device_input_array"] = device_input_array;
  fields["device_pass_lock"] = device_pass_lock;
  fields["turntable_lock"] = turntable_lock;
  return fields;
}
