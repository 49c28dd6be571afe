// Room 11's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room11/Room11Stage.hpp"

#include "rooms/room11/Room11Body.hpp"

Room11Stage::Room11Stage() : RoomStage({"p02_left", "p03_center", "p04_right", "p05_table"}, 2) {}

const Room11Body* Room11Stage::body() const { return dynamic_cast<const Room11Body*>(root_mc); }

void Room11Stage::viewRoomAllCheck() {
  viewThermometerCheck(overviewProp("thermometer_mc"));
  viewFrogCheck(overviewProp("frog_mc"));
  viewBoxCheck(overviewProp("box_mc"));
  viewDeviceCheck(overviewProp("device_mc"));
  viewGasCheck(overviewProp("gas_mc"));
  viewCandyMachineCheck(overviewProp("machine_mc"));
  viewCandyVisibleCheck(overviewProp("candy3_mc"));
  viewCandyVisibleCheck(overviewProp("candy4_mc"));
  viewCandyVisibleCheck(overviewProp("candy5_mc"));
}

void Room11Stage::viewThermometerCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "thermometer01"); }

// The frog waits for the pumpkin, then holds the coin until it is taken.
void Room11Stage::viewFrogCheck(rt::DisplayObject* clip) const {
  if (!root_mc) return;
  const RoomBody& b = *root_mc;
  viewFrameSet(clip, !b.checkerUsedItem("pumpkin01") ? "" : b.checkerGetItem("coin01") ? "empty" : "coin");
}

// The box has no lid buttons: the accepted code shows it open at once.
void Room11Stage::viewBoxCheck(rt::DisplayObject* clip) const {
  if (!root_mc) return;
  viewFrameSet(clip, !root_mc->keta4_pass_lock ? "" : root_mc->checkerGetItem("pumpkin01") ? "empty" : "pumpkin");
}

void Room11Stage::viewDeviceCheck(rt::DisplayObject* clip) const {
  const Room11Body* b = body();
  if (!b) return;
  viewFrameSet(clip, !b->device_pass_lock ? "" : b->checkerGetCandy(1) ? "empty" : "candy");
}

void Room11Stage::viewGasCheck(rt::DisplayObject* clip) const {
  if (root_mc) viewFrameSet(clip, root_mc->checkerUsedItem("parts03") ? "on" : "");
}
