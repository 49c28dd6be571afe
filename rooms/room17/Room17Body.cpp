// Room 17's data. The answers go with the art: the book's page shows the cages' bottles, the dish's clue
// look the box code, and the device's two compartments the lip patterns (in the stage).
#include "rooms/room17/Room17Body.hpp"

Room17Body::Room17Body() : RoomBody(17) {
  item_mark_obj = {{"bottle01", {0}}, {"stick01", {3}}, {"key05", {4}}, {"coin01", {10}}};
  candy_mark_obj = {{1, {8}}, {2, {6}}, {3, {2}}, {4, {5}}};
}

void Room17Body::startGameSet() {
  itemArraySet({"stick01", "key05", "bottle01", "coin01", "candy_key"});
  candyArraySet({"wrap01", "pop01", "long01", "stick01", "ball17"});
  lip_input_array = {0, 0, 0, 0};
  frog_input_array = {0, 0, 0, 0};
  frog_pass_array = {3, 1, 4, 2};
  frog_pass_lock = false;
  keypadSet({7, 3, 9, 4});
  machine_gacha_flag = false;
}

void Room17Body::menuDataCheck() { menuArraySet({"stick01", "key05", "bottle01", "coin01", "candy_key"}); }

rt::Json Room17Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["lip_input_array"] = lip_input_array;
  fields["frog_input_array"] = frog_input_array;
  fields["frog_pass_array"] = frog_pass_array;
  fields["frog_pass_lock"] = frog_pass_lock;
  return fields;
}
