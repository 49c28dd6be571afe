// Room 10's data. The answers go with the art: the chick's egg tray shows the grid's cells, the fallen
// trees of the monitor show the rack box's code, one digit each, left to right.
#include "rooms/room10/Room10Body.hpp"

Room10Body::Room10Body() : RoomBody(10) {
  item_mark_obj = {{"umbrella01", {0}}, {"plant01", {5}}, {"shovel01", {7, 8}}, {"coin01", {9}}};
  candy_mark_obj = {{1, {3}}, {2, {1}}, {4, {4}}, {5, {2}}};
}

void Room10Body::startGameSet() {
  itemArraySet({"umbrella01", "plant01", "shovel01", "coin01", "candy_key"});
  candyArraySet({"stick05", "wrap08", "ball10", "pop02", "long03"});
  device_pass_array = {1, 1, 0, 0, 1, 0, 0, 1, 1};
  device_input_array.assign(CELL_MAX, 0);
  device_pass_lock = false;
  monitor_hint_array.assign(TREE_MAX, 0);
  keypadSet({7, 3, 9, 4});
  machine_gacha_flag = false;
}

void Room10Body::menuDataCheck() { menuArraySet({"umbrella01", "plant01", "shovel01", "coin01", "candy_key"}); }

rt::Json Room10Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["device_pass_array"] = device_pass_array;
  fields["device_input_array"] = device_input_array;
  fields["device_pass_lock"] = device_pass_lock;
  fields["monitor_hint_array"] = monitor_hint_array;
  return fields;
}
