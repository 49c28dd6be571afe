// Room 17's clip classes and what each reads of its art.
#include "rooms/engine/register.hpp"
#include "rooms/room17/Room17Body.hpp"
#include "rooms/room17/Room17BookView.hpp"
#include "rooms/room17/Room17LeftWallView.hpp"
#include "rooms/room17/Room17RightWallView.hpp"
#include "rooms/room17/Room17Stage.hpp"
#include "rooms/room17/Room17TableView.hpp"

// Registers the room's body, stage and four views under their class names, each with a contract
// listing the parts expected in its art.
void registerRoom17Classes(rt::ClassRegistry& reg) {
  addRoomClass<Room17Body>(reg, "Room17Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room17Stage>(reg, "Room17Stage", stageContract());
  // These names are the prefixes of the openers bound with onMain in the view's constructor, so a
  // close-up added there belongs here too.
  addRoomClass<Room17LeftWallView>(reg, "Room17LeftWallView", closeUpViewContract({"lip", "frog", "machine"}));
  addRoomClass<Room17RightWallView>(reg, "Room17RightWallView",
                                    closeUpViewContract({"birdcage", "stool", "ceiling", "door", "device", "box"}));
  addRoomClass<Room17TableView>(reg, "Room17TableView", closeUpViewContract({"sofa", "dish"}));
  addRoomClass<Room17BookView>(reg, "Room17BookView", singleViewContract());
}
