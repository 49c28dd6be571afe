// Room 11's data. The answers go with the art: the thermometer reads 86 at the pot and 52 at the pan (the
// box's code), and the gas switch's five pictures show the four flames' levels.
#include "rooms/room11/Room11Body.hpp"

Room11Body::Room11Body() : RoomBody(11) {
  item_mark_obj = {{"thermometer01", {3}}, {"parts03", {6}}, {"pumpkin01", {8}}, {"coin01", {10}}};
  candy_mark_obj = {{3, {0}}, {5, {1}}, {4, {2}}, {1, {12, 13}}};
}

void Room11Body::startGameSet() {
  itemArraySet({"thermometer01", "parts03", "pumpkin01", "coin01", "candy_key"});
  candyArraySet({"wrap01", "ball11", "stick02", "square01", "pop06"});
  gas_switch_number = 3;
  gas_switch_arw = 1;
  device_pass_array = {3, 5, 1, 4};
  device_input_array = {0, 0, 0, 0};
  device_pass_lock = false;
  keypadSet({8, 6, 5, 2});
  machine_gacha_flag = false;
}

void Room11Body::menuDataCheck() { menuArraySet({"thermometer01", "parts03", "pumpkin01", "coin01", "candy_key"}); }

rt::Json Room11Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["gas_switch_number"] = gas_switch_number;
  fields["gas_switch_arw"] = gas_switch_arw;
  fields["device_pass_array"] = device_pass_array;
  fields["device_input_array"] = device_input_array;
  fields["device_pass_lock"] = device_pass_lock;
  return fields;
}
