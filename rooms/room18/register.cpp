// Room 18's clip classes and what each reads of its art.
#include "rooms/engine/register.hpp"
#include "rooms/room18/Room18Body.hpp"
#include "rooms/room18/Room18CenterView.hpp"
#include "rooms/room18/Room18LeftWallView.hpp"
#include "rooms/room18/Room18RightWallView.hpp"
#include "rooms/room18/Room18Stage.hpp"
#include "rooms/room18/Room18TableView.hpp"

// Registers room 18's body, stage and four place views under their class names, each with a
// contract for its art.
void registerRoom18Classes(rt::ClassRegistry& reg) {
  addRoomClass<Room18Body>(reg, "Room18Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room18Stage>(reg, "Room18Stage", stageContract());
  addRoomClass<Room18LeftWallView>(reg, "Room18LeftWallView", closeUpViewContract({"shelf", "frog", "cake", "door"}));
  addRoomClass<Room18CenterView>(reg, "Room18CenterView", closeUpViewContract({"window", "device", "book"}));
  // The words are stems of the main-picture buttons that zoom: "box" matches box_btn. The
  // candy3_btn has no entry because its candy is taken without a close-up.
  addRoomClass<Room18RightWallView>(reg, "Room18RightWallView", closeUpViewContract({"box"}));
  addRoomClass<Room18TableView>(reg, "Room18TableView", closeUpViewContract({"machine", "cake"}));
}
