// Room 4's clip classes and what each reads of its art.
#include "rooms/engine/register.hpp"
#include "rooms/room04/Room04Body.hpp"
#include "rooms/room04/Room04LeftWallView.hpp"
#include "rooms/room04/Room04RightWallView.hpp"
#include "rooms/room04/Room04Stage.hpp"
#include "rooms/room04/Room04TableView.hpp"

// Registers room 4's classes with the registry, pairing each with its name as a string and a
// contract. The body's contract is written out here, while the stage and views get theirs from
// helpers.
void registerRoom04Classes(rt::ClassRegistry& reg) {
  addRoomClass<Room04Body>(reg, "Room04Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room04Stage>(reg, "Room04Stage", stageContract());
  addRoomClass<Room04LeftWallView>(reg, "Room04LeftWallView", closeUpViewContract({"desk", "machine", "book", "clock"}));
  addRoomClass<Room04RightWallView>(reg, "Room04RightWallView", closeUpViewContract({"door", "table", "key_box"}));
  // No close-up names here, unlike the two wall views.
  addRoomClass<Room04TableView>(reg, "Room04TableView", singleViewContract());
}
