// Room 2's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room02/Room02Stage.hpp"

#include "rooms/engine/RoomBody.hpp"

Room02Stage::Room02Stage()
    : RoomStage({"p02_left", "p03_door", "p04_right", "p05_table", "p06_ceiling"}, MACHINE_CANDY) {}

void Room02Stage::viewRoomAllCheck() {
  viewCandyMachineCheck(overviewProp("machine_mc"));
  viewFrameScrewCheck(overviewProp("screw_mc"));
  viewFrameCoinCheck(overviewProp("coin_mc"));
  viewDeviceCheck(overviewProp("device_mc"));
  viewCandyVisibleCheck(overviewProp("candy1_mc"));
  viewCandyVisibleCheck(overviewProp("candy4_mc"));
  viewCandyVisibleCheck(overviewProp("candy5_mc"));
}

// The screw frame's screws are out once the screwdriver has been used on them.
void Room02Stage::viewFrameScrewCheck(rt::DisplayObject* clip) const {
  if (root_mc) viewFrameSet(clip, root_mc->checkerUsedItem("screwdriver01") ? "unlock" : "");
}

void Room02Stage::viewFrameCoinCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "coin01"); }

// The ball plate shows the code clue once the ball lies on it.
void Room02Stage::viewDeviceCheck(rt::DisplayObject* clip) const {
  if (root_mc) viewFrameSet(clip, root_mc->checkerUsedItem("ball01") ? "unlock" : "");
}
