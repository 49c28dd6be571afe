// Room 16's clip classes and what each reads of its art.
#include "rooms/engine/register.hpp"
#include "rooms/room16/Room16Body.hpp"
#include "rooms/room16/Room16CenterView.hpp"
#include "rooms/room16/Room16DialClip.hpp"
#include "rooms/room16/Room16LeftWallView.hpp"
#include "rooms/room16/Room16RightWallView.hpp"
#include "rooms/room16/Room16Stage.hpp"
#include "rooms/room16/Room16TableView.hpp"

// Registers room 16's classes under the names its art uses, each with a contract of what that art
// must provide. The close-up names repeat the places the views move to, so both must change
// together.
void registerRoom16Classes(rt::ClassRegistry& reg) {
  addRoomClass<Room16Body>(reg, "Room16Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room16Stage>(reg, "Room16Stage", stageContract());
  addRoomClass<Room16LeftWallView>(reg, "Room16LeftWallView", closeUpViewContract({"box", "wagon"}));
  addRoomClass<Room16CenterView>(reg, "Room16CenterView", closeUpViewContract({"dolls"}));
  addRoomClass<Room16RightWallView>(reg, "Room16RightWallView",
                                    closeUpViewContract({"device", "safe", "machine", "tea", "switch", "canned"}));
  addRoomClass<Room16TableView>(reg, "Room16TableView", closeUpViewContract({"frog"}));
  // The right wall view plays the dial by the labels "L" and "R", and its last script sits on
  // frame R_LAST, 13.
  addRoomClass<Room16DialClip>(reg, "Room16DialClip", {{"L", "R"}, {}, {}, Room16DialClip::R_LAST});
}
