// Room 7's clip classes and what each reads of its art. The door and the machine are the engine's
// EscapeClip and GachaClip.
#include "rooms/engine/register.hpp"
#include "rooms/room07/Room07Body.hpp"
#include "rooms/room07/Room07DoorView.hpp"
#include "rooms/room07/Room07LeftWallView.hpp"
#include "rooms/room07/Room07RightWallView.hpp"
#include "rooms/room07/Room07Stage.hpp"
#include "rooms/room07/Room07TableView.hpp"

void registerRoom07Classes(rt::ClassRegistry& reg) {
  addRoomClass<Room07Body>(reg, "Room07Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room07Stage>(reg, "Room07Stage", stageContract());
  addRoomClass<Room07LeftWallView>(reg, "Room07LeftWallView", closeUpViewContract({"knife", "shelf", "device"}));
  addRoomClass<Room07DoorView>(reg, "Room07DoorView", closeUpViewContract({"machine"}));
  addRoomClass<Room07RightWallView>(reg, "Room07RightWallView", closeUpViewContract({"frog", "bookshelf"}));
  addRoomClass<Room07TableView>(reg, "Room07TableView", closeUpViewContract({"cake"}));
}
