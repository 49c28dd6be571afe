// Room 12's data. The answers go with the art: the door's hint device shows the corner of each of the six
// positions, and the paper dipped into the water shows the box's code.
#include "rooms/room12/Room12Body.hpp"

Room12Body::Room12Body() : RoomBody(12) {
  item_mark_obj = {{"paper01", {1}}, {"screwdriver01", {4}}, {"tongs", {8, 9}}, {"coin01", {6}}};
  candy_mark_obj = {{1, {7}}, {2, {10}}, {3, {0}}, {5, {2}}};
}

void Room12Body::startGameSet() {
  itemArraySet({"paper01", "screwdriver01", "tongs", "coin01", "candy_key"});
  candyArraySet({"pop01", "square02", "long01", "ball12", "wrap09"});
  frame_pass_array = {2, 4, 1, 3, 4, 1};
  frame_pass_lock = false;
  frog_switch_flag = false;
  keypadSet({4, 8, 1, 6});
  machine_gacha_flag = false;
}

void Room12Body::menuDataCheck() { menuArraySet({"paper01", "screwdriver01", "tongs", "coin01", "candy_key"}); }

rt::Json Room12Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["frame_pass_array"] = frame_pass_array;
  fields["frame_pass_lock"] = frame_pass_lock;
  fields["frog_switch_flag"] = frog_switch_flag;
  return fields;
}
