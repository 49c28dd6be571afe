// Room 13's clip classes and what each reads of its art.
#include "rooms/engine/register.hpp"
#include "rooms/room13/Room13Body.hpp"
#include "rooms/room13/Room13CenterView.hpp"
#include "rooms/room13/Room13LeftWallView.hpp"
#include "rooms/room13/Room13RightWallView.hpp"
#include "rooms/room13/Room13Stage.hpp"
#include "rooms/room13/Room13TableView.hpp"

// Registers the room's body, stage and four views under their class names, each with a contract
// for its art.
void registerRoom13Classes(rt::ClassRegistry& reg) {
  addRoomClass<Room13Body>(reg, "Room13Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room13Stage>(reg, "Room13Stage", stageContract());
  // These stems match the buttons whose names the view passes to systemZoomPlaceMoveSet, as
  // "cabinet" does cabinet_btn, so the two lists should be kept in step.
  addRoomClass<Room13LeftWallView>(reg, "Room13LeftWallView", closeUpViewContract({"cabinet", "display", "frog"}));
  addRoomClass<Room13CenterView>(reg, "Room13CenterView", closeUpViewContract({"door", "clock", "box"}));
  addRoomClass<Room13RightWallView>(reg, "Room13RightWallView", closeUpViewContract({"device"}));
  addRoomClass<Room13TableView>(reg, "Room13TableView", closeUpViewContract({"machine"}));
}
