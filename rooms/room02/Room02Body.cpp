// Room 2's data. The answers go with the art: the left wall's pattern shows the button order, the ball
// plate's four sums give the cue case's code.
#include "rooms/room02/Room02Body.hpp"

Room02Body::Room02Body() : RoomBody(2) {
  item_mark_obj = {{"ball01", {3}}, {"cue", {5, 6}}, {"screwdriver01", {10}}, {"coin01", {11}}};
  candy_mark_obj = {{1, {7}}, {2, {0}}, {3, {12}}, {4, {1}}, {5, {2}}};
}

void Room02Body::startGameSet() {
  itemArraySet({"ball01", "cue", "screwdriver01", "coin01", "candy_key"});
  candyArraySet({"long02", "wrap02", "ball02", "stick01", "pop02"});
  button_device_array = {3, 6, 1, 8, 2, 7, 4, 5};
  button_device_lock = false;
  keypadSet({5, 2, 8, 3});
  machine_gacha_flag = false;
}

void Room02Body::menuDataCheck() { menuArraySet({"ball01", "cue", "screwdriver01", "coin01", "candy_key"}); }

rt::Json Room02Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["button_device_array"] = button_device_array;
  fields["button_device_lock"] = button_device_lock;
  return fields;
}
