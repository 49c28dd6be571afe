// Room 6's clip classes and what each reads of its art.
#include "rooms/engine/register.hpp"
#include "rooms/room06/Room06Body.hpp"
#include "rooms/room06/Room06CenterView.hpp"
#include "rooms/room06/Room06LeftWallView.hpp"
#include "rooms/room06/Room06MachineView.hpp"
#include "rooms/room06/Room06RightWallView.hpp"
#include "rooms/room06/Room06Stage.hpp"
#include "rooms/room06/Room06TableView.hpp"

// Ties each class name to its C++ class and to a contract naming the clips that class reads from
// its art.
void registerRoom06Classes(rt::ClassRegistry& reg) {
  // The body's contract is spelled out here, while the stage and the views get theirs from
  // helpers.
  addRoomClass<Room06Body>(reg, "Room06Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room06Stage>(reg, "Room06Stage", stageContract());
  addRoomClass<Room06LeftWallView>(reg, "Room06LeftWallView", closeUpViewContract({"cabinet", "balance"}));
  addRoomClass<Room06CenterView>(reg, "Room06CenterView", closeUpViewContract({"frog", "stand"}));
  addRoomClass<Room06RightWallView>(reg, "Room06RightWallView", closeUpViewContract({"door", "device"}));
  addRoomClass<Room06MachineView>(reg, "Room06MachineView", singleViewContract());
  // Matches the Shape::SinglePicture that the table's constructor passes, so no close-up names are
  // listed.
  addRoomClass<Room06TableView>(reg, "Room06TableView", singleViewContract());
}
