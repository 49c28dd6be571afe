// Room 4's data. The answers go with the art: the key box's hint picture shows the slider pattern; the
// flower pot, the clock and the frog carry the case's digits in the order the case's lid draws them.
#include "rooms/room04/Room04Body.hpp"

Room04Body::Room04Body() : RoomBody(4) {
  item_mark_obj = {{"parts01", {2}}, {"key02", {5}}, {"coin01", {6}}, {"wire_cutter", {8}}};
  candy_mark_obj = {{1, {9}}, {2, {0}}, {3, {1}}, {4, {7}}};
}

void Room04Body::startGameSet() {
  itemArraySet({"parts01", "key02", "wire_cutter", "coin01", "candy_key"});
  candyArraySet({"cutter02", "long04", "pop04", "square01", "ball04"});
  key_box_lock = false;
  // Slider 3 stands at a side, so the box cannot open before the missing slider is fitted.
  key_box_pass_array = {"R", "C", "L", "R"};
  key_box_input_array = {"C", "C", "C", "C"};
  keypadSet({6, 2, 8, 5});
  machine_gacha_flag = false;
}

void Room04Body::menuDataCheck() { menuArraySet({"parts01", "key02", "wire_cutter", "coin01", "candy_key"}); }

rt::Json Room04Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["key_box_lock"] = key_box_lock;
  fields["key_box_pass_array"] = key_box_pass_array;
  fields["key_box_input_array"] = key_box_input_array;
  return fields;
}
