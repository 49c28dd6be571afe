// Room 10's clip classes and what each reads of its art.
#include "rooms/engine/register.hpp"
#include "rooms/room10/Room10Body.hpp"
#include "rooms/room10/Room10CeilingView.hpp"
#include "rooms/room10/Room10CenterView.hpp"
#include "rooms/room10/Room10LeftWallView.hpp"
#include "rooms/room10/Room10RightWallView.hpp"
#include "rooms/room10/Room10Stage.hpp"
#include "rooms/room10/Room10TableView.hpp"

// Registers room 10's body, stage and five views, each under its class name as a string and with a
// contract for its art.
void registerRoom10Classes(rt::ClassRegistry& reg) {
  addRoomClass<Room10Body>(reg, "Room10Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room10Stage>(reg, "Room10Stage", stageContract());
  // The listed names match the main picture's buttons with a move handler: umbrella_btn and
  // rack_btn. The door's button has none and is not listed. A new close-up needs both its binding
  // and its name here.
  addRoomClass<Room10LeftWallView>(reg, "Room10LeftWallView", closeUpViewContract({"umbrella", "rack"}));
  addRoomClass<Room10CenterView>(reg, "Room10CenterView",
                                 closeUpViewContract({"plant", "monitor", "device", "shelf"}));
  addRoomClass<Room10RightWallView>(reg, "Room10RightWallView", closeUpViewContract({"chick", "soil"}));
  addRoomClass<Room10CeilingView>(reg, "Room10CeilingView", singleViewContract());
  addRoomClass<Room10TableView>(reg, "Room10TableView", closeUpViewContract({"machine"}));
}
