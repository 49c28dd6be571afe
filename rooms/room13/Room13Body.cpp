// Room 13's data. The code goes with the art: the device's right clue gives the order of four shapes,
// its left clue the digit of each shape.
#include "rooms/room13/Room13Body.hpp"

Room13Body::Room13Body() : RoomBody(13) {
  item_mark_obj = {{"parts04", {1}}, {"key03", {7}}, {"tablet", {8}}, {"coin01", {12, 13}}};
  candy_mark_obj = {{1, {10, 11}}, {2, {2}}, {3, {6}}, {4, {0}}};
}

void Room13Body::startGameSet() {
  itemArraySet({"parts04", "key03", "tablet", "coin01", "candy_key"});
  candyArraySet({"wrap01", "pop03", "stick02", "square01", "ball13"});
  frog_item_code = FROG_ITEM_START;
  frog_item_array.assign(FROG_ITEM_MAX, "empty");
  frog_item_array[0] = "coin";
  frog_item_array[4] = "umbrella";
  frog_item_array[8] = "glasses";
  frog_item_array[12] = "hat";
  frog_item_array[16] = "candy";
  keypadSet({2, 7, 4, 9});
  machine_gacha_flag = false;
}

void Room13Body::menuDataCheck() { menuArraySet({"parts04", "key03", "tablet", "coin01", "candy_key"}); }

rt::Json Room13Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["frog_item_code"] = frog_item_code;
  fields["frog_item_array"] = frog_item_array;
  return fields;
}
