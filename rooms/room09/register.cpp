// Room 9's clip classes and what each reads of its art.
#include "rooms/engine/register.hpp"
#include "rooms/room09/Room09Body.hpp"
#include "rooms/room09/Room09DoorView.hpp"
#include "rooms/room09/Room09LeftWallView.hpp"
#include "rooms/room09/Room09RightWallView.hpp"
#include "rooms/room09/Room09Stage.hpp"
#include "rooms/room09/Room09TableView.hpp"

// Enters room 9's body, stage and four views in the class registry, each with a contract for its
// art. The contract has to agree with the shape a view's constructor asks for: CloseUps views list
// their close-ups by name, SinglePicture views, the door and the table, have none.
void registerRoom09Classes(rt::ClassRegistry& reg) {
  addRoomClass<Room09Body>(reg, "Room09Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room09Stage>(reg, "Room09Stage", stageContract());
  addRoomClass<Room09LeftWallView>(reg, "Room09LeftWallView", closeUpViewContract({"microphone", "machine", "device"}));
  addRoomClass<Room09RightWallView>(reg, "Room09RightWallView", closeUpViewContract({"light", "turntable"}));
  addRoomClass<Room09DoorView>(reg, "Room09DoorView", singleViewContract());
  addRoomClass<Room09TableView>(reg, "Room09TableView", singleViewContract());
}
