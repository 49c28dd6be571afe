// Room 10's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room10/Room10Stage.hpp"

#include "rooms/room10/Room10Body.hpp"

Room10Stage::Room10Stage() : RoomStage({"p02_left", "p03_center", "p04_right", "p05_ceiling", "p06_table"}, 3) {}

const Room10Body* Room10Stage::body() const { return dynamic_cast<const Room10Body*>(root_mc); }

// The overview draws no soil: the soil is redrawn only where a place view shows it.
void Room10Stage::viewRoomAllCheck() {
  viewUmbrellaCheck(overviewProp("umbrella_mc"));
  viewBoxShovelCheck(overviewProp("shovel_mc"));
  viewMonitorPlantCheck(overviewProp("plant_mc"));
  viewShelfCheck(overviewProp("shelf_mc"));
  viewCandyMachineCheck(overviewProp("machine_mc"));
  viewCandyVisibleCheck(overviewProp("candy1_mc"));
  viewCandyVisibleCheck(overviewProp("candy2_mc"));
  viewCandyVisibleCheck(overviewProp("candy4_mc"));
  viewCandyVisibleCheck(overviewProp("candy5_mc"));
}

void Room10Stage::viewUmbrellaCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "umbrella01"); }
void Room10Stage::viewBoxShovelCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "shovel01"); }

void Room10Stage::viewMonitorPlantCheck(rt::DisplayObject* clip) const {
  if (root_mc) viewFrameSet(clip, root_mc->checkerUsedItem("plant01") ? "plant" : "");
}

// Locked (the grid, in the device's close-up): frame 1; open: the plant until it is taken.
void Room10Stage::viewShelfCheck(rt::DisplayObject* clip) const {
  const Room10Body* b = body();
  if (!b) return;
  viewFrameSet(clip, !b->device_pass_lock ? "" : b->checkerGetItem("plant01") ? "empty" : "plant");
}

// Untouched until the shovel digs it; then the coin until it is taken.
void Room10Stage::viewSoilCheck(rt::DisplayObject* clip) const {
  if (!root_mc) return;
  viewFrameSet(clip, !root_mc->checkerUsedItem("shovel01") ? "" : root_mc->checkerGetItem("coin01") ? "empty" : "coin");
}
