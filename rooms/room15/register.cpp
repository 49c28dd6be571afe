// Room 15's clip classes and what each reads of its art. The door and the machine are the engine's
// EscapeClip and GachaClip; the frog's colour pad is room 15's own.
#include "rooms/engine/register.hpp"
#include "rooms/room15/ColorKeypad.hpp"
#include "rooms/room15/Room15Body.hpp"
#include "rooms/room15/Room15LeftWallView.hpp"
#include "rooms/room15/Room15MachineView.hpp"
#include "rooms/room15/Room15RightWallView.hpp"
#include "rooms/room15/Room15Stage.hpp"
#include "rooms/room15/Room15TableView.hpp"

namespace {
rt::ArtContract colorKeypadContract() {
  rt::ArtContract c{{}, {}, {}, 0};
  for (int i = 1; i <= ColorKeypad::INPUT_MAX; ++i) c.instances.push_back("c" + std::to_string(i) + "_btn");
  c.instances.insert(c.instances.end(), {"ok_btn", "close_btn"});
  return c;
}
}  // namespace

void registerRoom15Classes(rt::ClassRegistry& reg) {
  addRoomClass<Room15Body>(reg, "Room15Body", {{}, {"stage_mc", "menu_mc", "candy_mc"}, {}, 0});
  addRoomClass<Room15Stage>(reg, "Room15Stage", stageContract());
  addRoomClass<Room15LeftWallView>(reg, "Room15LeftWallView", closeUpViewContract({"frog", "device", "trash"}));
  addRoomClass<Room15RightWallView>(reg, "Room15RightWallView", closeUpViewContract({"canvas", "palette", "box"}));
  addRoomClass<Room15TableView>(reg, "Room15TableView", closeUpViewContract({"magazine", "case"}));
  addRoomClass<Room15MachineView>(reg, "Room15MachineView", singleViewContract());
  addRoomClass<ColorKeypad>(reg, "ColorKeypad", colorKeypadContract());
}
