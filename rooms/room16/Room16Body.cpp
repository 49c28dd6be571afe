// Room 16's data. The answers go with the art: the device's arrows give the turns, the dolls' heights the code.
#include "rooms/room16/Room16Body.hpp"

Room16Body::Room16Body() : RoomBody(16) {
  item_mark_obj = {{"ruler", {0}}, {"cup01", {1}}, {"cup02", {6}}, {"spoon01", {7}}, {"coin01", {11}}};
  candy_mark_obj = {{1, {14}}, {2, {9}}, {4, {8}}, {5, {2}}};
  // The empty cup comes back out of the tea machine and from before the frog; once filled it stays.
  item_return_obj = {{"cup01", {2, CUP_AT_FROG}}};
}

void Room16Body::startGameSet() {
  itemArraySet({"cup01", "cup02", "ruler", "spoon01", "coin01", "candy_key"});
  candyArraySet({"pop01", "wrap08", "ball16", "square01", "long05"});
  dolls_view_number = 1;
  safe_pass_lock = false;
  safe_pass_array = {"L", "R", "R", "L", "R", "L", "L", "R", "L", "R"};
  tea_switch_flag = false;
  keypadSet({7, 5, 4, 2});
  machine_gacha_flag = false;
}

// The filled cup takes the cup's slot once it has been taken from the machine.
void Room16Body::menuDataCheck() {
  bool filled = itemState("cup01") == CUP_FILLED && checkerGetItem("cup02");
  menuArraySet({filled ? "cup02" : "cup01", "ruler", "spoon01", "coin01", "candy_key"});
}

rt::Json Room16Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["dolls_view_number"] = dolls_view_number;
  fields["safe_pass_lock"] = safe_pass_lock;
  fields["safe_pass_array"] = safe_pass_array;
  fields["tea_switch_flag"] = tea_switch_flag;
  return fields;
}
