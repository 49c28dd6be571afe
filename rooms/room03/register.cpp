// Room 3's clip classes and what each reads of its art.
#include "rooms/engine/register.hpp"
#include "rooms/room03/Room03Body.hpp"
#include "rooms/room03/Room03DoorView.hpp"
#include "rooms/room03/Room03LeftWallView.hpp"
#include "rooms/room03/Room03RightWallView.hpp"
#include "rooms/room03/Room03Stage.hpp"

// Registers room 3's body, stage and three place views by class name, each with a contract for the
// art it reads. A close-up view lists its close-ups by base name: "device" and "desk" go with
// device_btn and desk_btn.
void registerRoom03Classes(rt::ClassRegistry& reg) {
  addRoomClass<Room03Body>(reg, "Room03Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room03Stage>(reg, "Room03Stage", stageContract());
  addRoomClass<Room03LeftWallView>(reg, "Room03LeftWallView", closeUpViewContract({"card", "coin"}));
  addRoomClass<Room03DoorView>(reg, "Room03DoorView", closeUpViewContract({"box", "machine", "door"}));
  addRoomClass<Room03RightWallView>(reg, "Room03RightWallView", closeUpViewContract({"device", "desk"}));
}
