// Room 8's data. The answers go with the art: the lily-pad poster on the centre wall gives the frog's
// presses, the right wall's step display the wall box's code.
#include "rooms/room08/Room08Body.hpp"

namespace {
const std::vector<std::string> ITEMS = {"casino_coin01", "dice01", "handle01", "coin01", "candy_key"};
}

Room08Body::Room08Body() : RoomBody(8) {
  item_mark_obj = {{"casino_coin01", {6}}, {"dice01", {7}}, {"handle01", {3, 4}}, {"coin01", {9}}};
  candy_mark_obj = {{1, {0}}, {2, {5}}, {3, {2}}, {5, {1}}};
}

void Room08Body::startGameSet() {
  itemArraySet(ITEMS);
  candyArraySet({"wrap06", "stick04", "long01", "ball08", "pop02"});
  frog_pass_array = {"L", "L", "R", "L", "R", "R"};
  frog_pass_lock = false;
  keypadSet({5, 2, 6, 3});
  machine_gacha_flag = false;
}

void Room08Body::menuDataCheck() { menuArraySet(ITEMS); }

rt::Json Room08Body::puzzleFields() const {
  rt::Json fields = RoomBody::puzzleFields();
  fields["frog_pass_array"] = frog_pass_array;
  fields["frog_pass_lock"] = frog_pass_lock;
  return fields;
}
