// Room 15's data. The answers go with the art: the palette's numbered dabs give the frog's colours, the
// canvas drawing and the frog's turned handle give the box's code in two halves, and the fitted picture's
// dot groups give the device's dials.
#include "rooms/room15/Room15Body.hpp"

Room15Body::Room15Body() : RoomBody(15) {
  item_mark_obj = {{"key04", {9}}, {"crayon", {3}}, {"frame01", {6}}, {"coin01", {10}}};
  candy_mark_obj = {{2, {2}}, {3, {8}}, {4, {0}}, {5, {1}}};
}

void Room15Body::startGameSet() {
  itemArraySet({"key04", "crayon", "frame01", "coin01", "candy_key"});
  candyArraySet({"ball15", "stick03", "wrap11", "square01", "pop02"});
  device_pass_lock = false;
  device_pass_array = {2, 5, 3};
  device_input_array = {0, 0, 0};
  color4_pass_lock = false;
  color4_pass_array = {2, 4, 1, 3};
  color4_input_array = {0, 0, 0, 0};
  keypadSet({3, 8, 6, 1});
  machine_gacha_flag = false;
}

void Room15Body::menuDataCheck() { menuArraySet({"key04", "crayon", "frame01", "coin01", "candy_key"}); }

rt::Json Room15Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["device_pass_lock"] = device_pass_lock;
  fields["device_pass_array"] = device_pass_array;
  fields["device_input_array"] = device_input_array;
  fields["color4_pass_lock"] = color4_pass_lock;
  fields["color4_pass_array"] = color4_pass_array;
  fields["color4_input_array"] = color4_input_array;
  return fields;
}
