// Room 12's clip classes and what each reads of its art.
#include "rooms/engine/register.hpp"
#include "rooms/room12/Room12Body.hpp"
#include "rooms/room12/Room12DoorView.hpp"
#include "rooms/room12/Room12LeftWallView.hpp"
#include "rooms/room12/Room12MachineView.hpp"
#include "rooms/room12/Room12RightWallView.hpp"
#include "rooms/room12/Room12Stage.hpp"
#include "rooms/room12/Room12TableView.hpp"

// Ties room 12's body, stage and five place views to their class names; each view's contract
// follows the shape its constructor picks.
void registerRoom12Classes(rt::ClassRegistry& reg) {
  addRoomClass<Room12Body>(reg, "Room12Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room12Stage>(reg, "Room12Stage", stageContract());
  addRoomClass<Room12LeftWallView>(reg, "Room12LeftWallView", closeUpViewContract({"frog"}));
  // Candy 1 is taken on the main picture itself, so only crack_btn and device_btn have names here.
  addRoomClass<Room12DoorView>(reg, "Room12DoorView", closeUpViewContract({"crack", "device"}));
  addRoomClass<Room12RightWallView>(reg, "Room12RightWallView", closeUpViewContract({"water", "frame", "box"}));
  addRoomClass<Room12TableView>(reg, "Room12TableView", singleViewContract());
  // Unlike room 11's machine, this one fills the main picture and its buttons are bound with
  // onMain.
  addRoomClass<Room12MachineView>(reg, "Room12MachineView", singleViewContract());
}
