// Room 4's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room04/Room04Stage.hpp"

#include "rooms/engine/RoomBody.hpp"

Room04Stage::Room04Stage() : RoomStage({"p02_left", "p03_right", "p04_table"}, 5) {}

// Nothing of the right wall stands on the overview.
void Room04Stage::viewRoomAllCheck() {
  viewDeskPartsCheck(overviewProp("parts_mc"));
  viewCandyMachineCheck(overviewProp("machine_mc"));
  viewJarCheck(overviewProp("jar_mc"));
  viewCandyVisibleCheck(overviewProp("candy2_mc"));
  viewCandyVisibleCheck(overviewProp("candy3_mc"));
}

void Room04Stage::viewDeskPartsCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "parts01"); }

// Wire cut: the jar stands open, with candy 1 until it is taken; wire on: frame 1.
void Room04Stage::viewJarCheck(rt::DisplayObject* clip) const {
  if (!root_mc) return;
  if (!root_mc->checkerUsedItem("wire_cutter")) viewFrameSet(clip, "");
  else viewFrameSet(clip, root_mc->checkerGetCandy(1) ? "empty" : "candy");
}
