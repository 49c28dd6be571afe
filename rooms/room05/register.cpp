// Room 5's clip classes and what each reads of its art.
#include "rooms/engine/register.hpp"
#include "rooms/room05/Room05Body.hpp"
#include "rooms/room05/Room05LeftWallView.hpp"
#include "rooms/room05/Room05RightWallView.hpp"
#include "rooms/room05/Room05Stage.hpp"
#include "rooms/room05/Room05TableView.hpp"

// Registers room 5's classes by name, each with its contract; the wall and table views list the
// close-ups they open.
void registerRoom05Classes(rt::ClassRegistry& reg) {
  addRoomClass<Room05Body>(reg, "Room05Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room05Stage>(reg, "Room05Stage", stageContract());
  // Each name is a main-picture button without its suffix: "door" goes with door_btn in the view's
  // onMain calls.
  addRoomClass<Room05LeftWallView>(reg, "Room05LeftWallView", closeUpViewContract({"door", "case", "frog"}));
  addRoomClass<Room05RightWallView>(reg, "Room05RightWallView", closeUpViewContract({"box", "shelf", "device"}));
  addRoomClass<Room05TableView>(reg, "Room05TableView", closeUpViewContract({"machine", "table"}));
}
