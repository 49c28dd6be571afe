// Room 1's data. The answers go with the art: the swipe hint shows the L/R order, the frame clue the code.
#include "rooms/room01/Room01Body.hpp"

Room01Body::Room01Body() : RoomBody(1) {
  item_mark_obj = {{"dart", {3}}, {"key01", {5}}, {"magnify", {7}}, {"coin01", {10}}};
  candy_mark_obj = {{1, {9}}, {2, {12}}, {3, {1}}, {4, {2}}, {5, {13}}};
}

void Room01Body::startGameSet() {
  itemArraySet({"dart", "key01", "magnify", "coin01", "candy_key"});
  candyArraySet({"wrap01", "ball01", "long01", "stick01", "pop01"});
  candy_device_array = {"R", "R", "L", "R", "L", "L"};
  candy_device_lock = false;
  keypadSet({3, 8, 1, 5});
  machine_gacha_flag = false;
}

void Room01Body::menuDataCheck() { menuArraySet({"dart", "key01", "magnify", "coin01", "candy_key"}); }

rt::Json Room01Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["candy_device_array"] = candy_device_array;
  fields["candy_device_lock"] = candy_device_lock;
  return fields;
}
