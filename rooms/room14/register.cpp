// Room 14's clip classes and what each reads of its art.
#include "rooms/engine/register.hpp"
#include "rooms/room14/Room14Body.hpp"
#include "rooms/room14/Room14DoorView.hpp"
#include "rooms/room14/Room14LeftWallView.hpp"
#include "rooms/room14/Room14RightWallView.hpp"
#include "rooms/room14/Room14Stage.hpp"
#include "rooms/room14/Room14TableView.hpp"

// Registers the room's body, stage and four place views by class name, each with its contract. The
// right wall's names, "machine" and "box", go with the close-ups its machine_btn and box_btn move
// to; the table is built as a SinglePicture view, so its contract takes no names.
void registerRoom14Classes(rt::ClassRegistry& reg) {
  addRoomClass<Room14Body>(reg, "Room14Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room14Stage>(reg, "Room14Stage", stageContract());
  addRoomClass<Room14LeftWallView>(reg, "Room14LeftWallView", closeUpViewContract({"device", "balloon", "weather"}));
  addRoomClass<Room14DoorView>(reg, "Room14DoorView", closeUpViewContract({"frog", "lamp", "banner"}));
  addRoomClass<Room14RightWallView>(reg, "Room14RightWallView", closeUpViewContract({"machine", "box"}));
  addRoomClass<Room14TableView>(reg, "Room14TableView", singleViewContract());
}
