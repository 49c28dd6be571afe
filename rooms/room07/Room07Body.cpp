// Room 7's data. The answers go with the art: the table's place mat shows the frog's four arrows, the
// switch slid down on the left wall's device shows the knife box's code.
#include "rooms/room07/Room07Body.hpp"

Room07Body::Room07Body() : RoomBody(7) {
  item_mark_obj = {{"book01", {4}}, {"parts02", {6}}, {"knife01", {9}}, {"coin01", {10}}};
  candy_mark_obj = {{2, {3}}, {3, {0}}, {4, {1}}, {5, {2}}};
}

void Room07Body::startGameSet() {
  itemArraySet({"book01", "parts02", "knife01", "coin01", "candy_key"});
  candyArraySet({"ball07", "long04", "pop04", "square01", "wrap05"});
  frog_pass_array = {3, 1, 4, 2};
  frog_input_array = {1, 1, 1, 1};
  frog_pass_lock = false;
  keypadSet({5, 2, 8, 4});
  machine_gacha_flag = false;
}

void Room07Body::menuDataCheck() { menuArraySet({"book01", "parts02", "knife01", "coin01", "candy_key"}); }

rt::Json Room07Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["frog_pass_array"] = frog_pass_array;
  fields["frog_input_array"] = frog_input_array;
  fields["frog_pass_lock"] = frog_pass_lock;
  return fields;
}
