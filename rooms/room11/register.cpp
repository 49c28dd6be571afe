// Room 11's clip classes and what each reads of its art.
#include "rooms/engine/register.hpp"
#include "rooms/room11/Room11Body.hpp"
#include "rooms/room11/Room11CenterView.hpp"
#include "rooms/room11/Room11LeftWallView.hpp"
#include "rooms/room11/Room11RightWallView.hpp"
#include "rooms/room11/Room11Stage.hpp"
#include "rooms/room11/Room11TableView.hpp"

// Ties room 11's body, stage and four place views to their class names, each with a contract for
// its art.
void registerRoom11Classes(rt::ClassRegistry& reg) {
  addRoomClass<Room11Body>(reg, "Room11Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room11Stage>(reg, "Room11Stage", stageContract());
  addRoomClass<Room11LeftWallView>(reg, "Room11LeftWallView",
                                   closeUpViewContract({"bookshelf", "frog", "shelf", "pan"}));
  addRoomClass<Room11CenterView>(reg, "Room11CenterView", closeUpViewContract({"vase", "device", "gas"}));
  // The name goes with machine_btn, which opens the close-up; door_btn opens none, so it adds no
  // name.
  addRoomClass<Room11RightWallView>(reg, "Room11RightWallView", closeUpViewContract({"machine"}));
  // This view is built as Shape::SinglePicture, so its contract lists no close-ups.
  addRoomClass<Room11TableView>(reg, "Room11TableView", singleViewContract());
}
