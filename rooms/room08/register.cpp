// Room 8's clip classes and what each reads of its art.
#include "rooms/engine/register.hpp"
#include "rooms/room08/Room08Body.hpp"
#include "rooms/room08/Room08CenterView.hpp"
#include "rooms/room08/Room08LeftWallView.hpp"
#include "rooms/room08/Room08RightWallView.hpp"
#include "rooms/room08/Room08Stage.hpp"
#include "rooms/room08/Room08TableView.hpp"

// Enters room 8's body, stage and four views in the class registry, each under its own class name
// and with a contract for its art. A close-up view's contract lists its close-ups by name: the
// table's single entry, jar, goes with the picture that moveJarSet opens.
void registerRoom08Classes(rt::ClassRegistry& reg) {
  addRoomClass<Room08Body>(reg, "Room08Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room08Stage>(reg, "Room08Stage", stageContract());
  addRoomClass<Room08LeftWallView>(reg, "Room08LeftWallView", closeUpViewContract({"machine", "device", "frog"}));
  addRoomClass<Room08CenterView>(reg, "Room08CenterView", closeUpViewContract({"door", "wall"}));
  addRoomClass<Room08RightWallView>(reg, "Room08RightWallView", closeUpViewContract({"device", "globe"}));
  addRoomClass<Room08TableView>(reg, "Room08TableView", closeUpViewContract({"jar"}));
}
