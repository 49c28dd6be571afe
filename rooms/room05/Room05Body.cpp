// Room 5's data. The answers go with the art: the candies laid out on the table top give the colour box's
// pattern, and the bubbles the pump blows give the case's code.
#include "rooms/room05/Room05Body.hpp"

Room05Body::Room05Body() : RoomBody(5) {
  item_mark_obj = {{"pump", {2}}, {"jewel01", {6, 7}}, {"water01", {8}}, {"coin01", {10}}};
  candy_mark_obj = {{1, {9}}, {2, {0}}, {3, {3}}, {5, {1}}};
}

void Room05Body::startGameSet() {
  itemArraySet({"pump", "jewel01", "water01", "coin01", "candy_key"});
  candyArraySet({"wrap01", "square02", "stick02", "ball05", "pop02"});
  color_pass_lock = false;
  color_pass_array = {1, 3, 2, 2, 1, 3, 3, 2, 1};
  color_input_array = {3, 3, 3, 3, 3, 3, 3, 3, 3};
  keypadSet({4, 1, 8, 6});
  machine_gacha_flag = false;
}

void Room05Body::menuDataCheck() { menuArraySet({"pump", "jewel01", "water01", "coin01", "candy_key"}); }

rt::Json Room05Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["color_pass_array"] = color_pass_array;
  fields["color_input_array"] = color_input_array;
  fields["color_pass_lock"] = color_pass_lock;
  return fields;
}
