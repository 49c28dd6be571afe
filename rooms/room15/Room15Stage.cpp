// Room 15's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room15/Room15Stage.hpp"

#include "rooms/room15/Room15Body.hpp"

Room15Stage::Room15Stage() : RoomStage({"p02_left", "p03_right", "p04_table", "p05_machine"}, 1) {}

const Room15Body* Room15Stage::body() const { return dynamic_cast<const Room15Body*>(root_mc); }

void Room15Stage::viewRoomAllCheck() {
  viewFrogCheck(overviewProp("frog_mc"));
  viewDeviceCheck(overviewProp("device_mc"));
  viewBoxFrameCheck(overviewProp("frame_mc"));
  viewCandyMachineCheck(overviewProp("machine_mc"));
  viewCandyVisibleCheck(overviewProp("candy2_mc"));
  viewCandyVisibleCheck(overviewProp("candy4_mc"));
}

void Room15Stage::viewFrogCheck(rt::DisplayObject* clip) const {
  const Room15Body* b = body();
  if (!b) return;
  viewFrameSet(clip, !b->color4_pass_lock ? "" : b->checkerGetItem("crayon") ? "empty" : "crayon");
}

// Merely holding the picture frame leaves the device bare: only fitting it shows the dials.
void Room15Stage::viewDeviceCheck(rt::DisplayObject* clip) const {
  const Room15Body* b = body();
  if (!b) return;
  if (!b->checkerUsedItem("frame01")) return viewFrameSet(clip, "");
  viewFrameSet(clip, !b->device_pass_lock ? "frame" : b->checkerGetCandy(3) ? "empty" : "candy");
}

void Room15Stage::viewBoxFrameCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "frame01"); }

void Room15Stage::viewCaseCoinCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "coin01"); }
