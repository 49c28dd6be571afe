// Room 2's clip classes and what each reads of its art.
#include "rooms/engine/register.hpp"
#include "rooms/room02/Room02Body.hpp"
#include "rooms/room02/Room02CeilingView.hpp"
#include "rooms/room02/Room02DoorView.hpp"
#include "rooms/room02/Room02LeftWallView.hpp"
#include "rooms/room02/Room02RightWallView.hpp"
#include "rooms/room02/Room02Stage.hpp"
#include "rooms/room02/Room02TableView.hpp"

// Registers room 2's body, stage and five place views under their class names, each paired with a
// contract for its art. The table and ceiling views are single pictures and name no close-ups.
void registerRoom02Classes(rt::ClassRegistry& reg) {
  addRoomClass<Room02Body>(reg, "Room02Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room02Stage>(reg, "Room02Stage", stageContract());
  addRoomClass<Room02LeftWallView>(reg, "Room02LeftWallView", closeUpViewContract({"device", "machine"}));
  addRoomClass<Room02DoorView>(reg, "Room02DoorView", closeUpViewContract({"frame"}));
  // These names match button_btn and device_btn, the main picture's buttons that open the two
  // close-ups.
  addRoomClass<Room02RightWallView>(reg, "Room02RightWallView", closeUpViewContract({"button", "device"}));
  addRoomClass<Room02TableView>(reg, "Room02TableView", singleViewContract());
  addRoomClass<Room02CeilingView>(reg, "Room02CeilingView", singleViewContract());
}
