// Room 5's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room05/Room05Stage.hpp"

#include "rooms/engine/RoomBody.hpp"

Room05Stage::Room05Stage() : RoomStage({"p02_left", "p03_right", "p04_table"}, 4) {}

void Room05Stage::viewRoomAllCheck() {
  viewFrogCheck(overviewProp("frog_mc"));
  viewShelfCheck(overviewProp("shelf_mc"));
  viewDeviceCheck(overviewProp("device_mc"));
  viewTablePumpCheck(overviewProp("pump_mc"));
  viewCandyMachineCheck(overviewProp("machine_mc"));
  viewCandyVisibleCheck(overviewProp("candy1_mc"));
  viewCandyVisibleCheck(overviewProp("candy3_mc"));
  viewCandyVisibleCheck(overviewProp("candy5_mc"));
}

// Given the water the frog holds the coin until it is taken; before that it waits on frame 1.
void Room05Stage::viewFrogCheck(rt::DisplayObject* clip) const {
  if (!root_mc) return;
  if (!root_mc->checkerUsedItem("water01")) viewFrameSet(clip, "");
  else viewFrameSet(clip, root_mc->checkerGetItem("coin01") ? "empty" : "coin");
}

// The jewel fitted unlocks the shelf; the bucket shows on it until taken.
void Room05Stage::viewShelfCheck(rt::DisplayObject* clip) const {
  if (!clip || !root_mc) return;
  viewFrameSet(clip, root_mc->checkerUsedItem("jewel01") ? "unlock" : "");
  if (auto* c = clip->asContainer()) viewItemVisibleCheck(c->child("water_mc"), "water01");
}

void Room05Stage::viewDeviceCheck(rt::DisplayObject* clip) const {
  if (root_mc) viewFrameSet(clip, root_mc->checkerUsedItem("pump") ? "pump" : "");
}

void Room05Stage::viewTablePumpCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "pump"); }
