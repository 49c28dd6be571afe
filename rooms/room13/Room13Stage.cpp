// Room 13's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room13/Room13Stage.hpp"

#include "rooms/engine/RoomBody.hpp"

Room13Stage::Room13Stage() : RoomStage({"p02_left", "p03_center", "p04_right", "p05_table"}, 5) {}

void Room13Stage::viewRoomAllCheck() {
  viewCabinetTabletCheck(overviewProp("tablet_mc"));
  viewDisplayCheck(overviewProp("display_mc"));
  viewDeviceCheck(overviewProp("device_mc"));
  viewCandyMachineCheck(overviewProp("machine_mc"));
  viewCandyVisibleCheck(overviewProp("candy2_mc"));
  viewCandyVisibleCheck(overviewProp("candy4_mc"));
}

// The tablet stands behind the cabinet's glass until it is taken.
void Room13Stage::viewCabinetTabletCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "tablet"); }

void Room13Stage::viewDisplayCheck(rt::DisplayObject* clip) const {
  if (root_mc) viewFrameSet(clip, root_mc->checkerUsedItem("tablet") ? "tablet" : "");
}

// Once the part is fitted the device has its handle and shows "hint".
void Room13Stage::viewDeviceCheck(rt::DisplayObject* clip) const {
  if (root_mc) viewFrameSet(clip, root_mc->checkerUsedItem("parts04") ? "hint" : "");
}
