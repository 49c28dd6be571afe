// Room 14's data. The answers go with the art: the right wall's poster orders four of the hint device's
// shapes, whose held figures give the box's code; the banner's forecast gives the weather marks.
#include "rooms/room14/Room14Body.hpp"

Room14Body::Room14Body() : RoomBody(14) {
  item_mark_obj = {{"matchbox", {1}}, {"lamp01", {3}}, {"pin01", {7}}, {"coin01", {8}}};
  candy_mark_obj = {{1, {0}}, {2, {9}}, {3, {2}}, {5, {4}}};
}

void Room14Body::startGameSet() {
  itemArraySet({"matchbox", "lamp01", "pin01", "coin01", "candy_key"});
  candyArraySet({"stick06", "pop03", "long01", "ball14", "wrap10"});
  device_hint_array = {7, 3, 9, 1, 5, 8, 2, 6, 4};
  weather_pass_array = {3, 1, 4, 2};
  weather_input_array = {1, 1, 1, 1};
  weather_pass_lock = false;
  keypadSet({7, 9, 8, 3});
  machine_gacha_flag = false;
}

void Room14Body::menuDataCheck() { menuArraySet({"matchbox", "lamp01", "pin01", "coin01", "candy_key"}); }

rt::Json Room14Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["device_hint_array"] = device_hint_array;
  fields["weather_pass_array"] = weather_pass_array;
  fields["weather_input_array"] = weather_input_array;
  fields["weather_pass_lock"] = weather_pass_lock;
  return fields;
}
