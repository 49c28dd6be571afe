// Room 1's clip classes and what each reads of its art.
#include "rooms/engine/register.hpp"
#include "rooms/room01/BalloonClip.hpp"
#include "rooms/room01/Room01Body.hpp"
#include "rooms/room01/Room01LeftWallView.hpp"
#include "rooms/room01/Room01MachineView.hpp"
#include "rooms/room01/Room01RightWallView.hpp"
#include "rooms/room01/Room01SofaView.hpp"
#include "rooms/room01/Room01Stage.hpp"

// Registers room 1's body, stage, four place views and balloon clip under their class names, each
// with a contract for its art. Views with close-ups list them by name, while the sofa and machine
// views take the single-picture contract.
void registerRoom01Classes(rt::ClassRegistry& reg) {
  addRoomClass<Room01Body>(reg, "Room01Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room01Stage>(reg, "Room01Stage", stageContract());
  addRoomClass<Room01LeftWallView>(reg, "Room01LeftWallView",
                                   closeUpViewContract({"vase", "shelf", "device", "balloon", "floor"}));
  addRoomClass<Room01RightWallView>(reg, "Room01RightWallView", closeUpViewContract({"darts", "frame", "rack", "door"}));
  // Room01SofaView is built with Shape::SinglePicture, so a change of shape there belongs here
  // too.
  addRoomClass<Room01SofaView>(reg, "Room01SofaView", singleViewContract());
  addRoomClass<Room01MachineView>(reg, "Room01MachineView", singleViewContract());
  addRoomClass<BalloonClip>(reg, "BalloonClip", {{"dart", "empty"}, {"balloon_btn"}, {}, BalloonClip::FINISH_FRAME + 1});
}
