// Room 6's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room06/Room06Stage.hpp"

#include "rooms/room06/Room06Body.hpp"

Room06Stage::Room06Stage() : RoomStage({"p02_left", "p03_center", "p04_right", "p05_machine", "p06_table"}, 5) {}

const Room06Body* Room06Stage::body() const { return dynamic_cast<const Room06Body*>(root_mc); }

void Room06Stage::viewRoomAllCheck() {
  viewCabinetHatCheck(overviewProp("hat_mc"));
  viewBalanceCheck(overviewProp("balance_mc"));
  viewHookCheck(overviewProp("hook_mc"));
  viewStandCheck(overviewProp("pencil_mc"));
  viewDeviceCheck(overviewProp("device_mc"));
  viewCandyMachineCheck(overviewProp("machine_mc"));
  viewCandyVisibleCheck(overviewProp("candy1_mc"));
  viewCandyVisibleCheck(overviewProp("candy2_mc"));
  viewCandyVisibleCheck(overviewProp("candy4_mc"));
}

void Room06Stage::viewCabinetHatCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "hat"); }

// Empty pan until the apple lies on it; then the coin beside it until taken.
void Room06Stage::viewBalanceCheck(rt::DisplayObject* clip) const {
  if (!root_mc) return;
  viewFrameSet(clip, !root_mc->checkerUsedItem("apple") ? "" : root_mc->checkerGetItem("coin01") ? "empty" : "coin");
}

// The hung hat lets candy 3 down onto the hook.
void Room06Stage::viewHookCheck(rt::DisplayObject* clip) const {
  if (!root_mc) return;
  viewFrameSet(clip, !root_mc->checkerUsedItem("hat") ? "" : root_mc->checkerGetCandy(3) ? "empty" : "candy");
}

void Room06Stage::viewStandCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "pencil"); }

// Solved: open with the apple until it is taken; locked: frame 1.
void Room06Stage::viewDeviceCheck(rt::DisplayObject* clip) const {
  const Room06Body* b = body();
  if (!b) return;
  viewFrameSet(clip, !b->device_pass_lock ? "" : b->checkerGetItem("apple") ? "empty" : "apple");
}
