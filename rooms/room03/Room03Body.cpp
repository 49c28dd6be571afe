// Room 3's data. The answers go with the art: the pulled string shows the colours, the card the code's digits
// and the magnet box's lid their order.
#include "rooms/room03/Room03Body.hpp"

Room03Body::Room03Body() : RoomBody(3) {
  // Taking the magnet closes both the working-out and the entering of its code.
  item_mark_obj = {{"scissors01", {1}}, {"string01", {4}}, {"magnet", {8, 9}}, {"coin01", {10}}};
  candy_mark_obj = {{1, {11}}, {2, {2}}, {3, {7}}, {4, {3}}, {5, {0}}};
}

void Room03Body::startGameSet() {
  itemArraySet({"scissors01", "string01", "magnet", "coin01", "candy_key"});
  candyArraySet({"ball03", "pop03", "cutter01", "wrap03", "long03"});
  frog_device_lock = false;
  frog_device_array = {3, 1, 4, 2};
  keypadSet({6, 4, 2, 9});
  machine_gacha_flag = false;
}

void Room03Body::menuDataCheck() { menuArraySet({"scissors01", "string01", "magnet", "coin01", "candy_key"}); }

rt::Json Room03Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["frog_device_array"] = frog_device_array;
  fields["frog_device_lock"] = frog_device_lock;
  return fields;
}
