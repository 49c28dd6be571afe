// Room 6's data. The answers go with the art: the card on the table shows the four poses, the frog's
// paper, once drawn on with the pencil, the cabinet's code.
#include "rooms/room06/Room06Body.hpp"

Room06Body::Room06Body() : RoomBody(6) {
  item_mark_obj = {{"apple", {3}}, {"coin01", {5}}, {"pencil", {6}}, {"hat", {8}}};
  candy_mark_obj = {{4, {0}}, {2, {1}}, {1, {2}}, {3, {9}}};
}

void Room06Body::startGameSet() {
  itemArraySet({"pencil", "hat", "apple", "coin01", "candy_key"});
  candyArraySet({"pop05", "stick03", "long01", "wrap04", "ball06"});
  device_pass_lock = false;
  device_pass_array = {2, 4, 1, 3};
  device_input_array = {0, 0, 0, 0};
  keypadSet({8, 2, 6, 5});
  machine_gacha_flag = false;
}

void Room06Body::menuDataCheck() { menuArraySet({"pencil", "hat", "apple", "coin01", "candy_key"}); }

rt::Json Room06Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["device_pass_lock"] = device_pass_lock;
  fields["device_pass_array"] = device_pass_array;
  fields["device_input_array"] = device_input_array;
  return fields;
}
