// Room 16's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room16/Room16Stage.hpp"

#include "rooms/room16/Room16Body.hpp"

Room16Stage::Room16Stage() : RoomStage({"p02_left", "p03_center", "p04_right", "p05_table"}, 3) {}

const Room16Body* Room16Stage::body() const { return dynamic_cast<const Room16Body*>(root_mc); }

// The can is not on the overview: its pictures are drawn where they are shown.
void Room16Stage::viewRoomAllCheck() {
  viewCupCheck(overviewProp("cup_mc"));
  viewDollsCheck(overviewProp("dolls_mc"));
  viewSafeCheck(overviewProp("safe_mc"));
  viewCandyMachineCheck(overviewProp("machine_mc"));
  viewTeaMachineCheck(overviewProp("tea_mc"));
  viewRulerCheck(overviewProp("ruler_mc"));
  viewFrogCheck(overviewProp("frog_mc"));
  viewCandyVisibleCheck(overviewProp("candy1_mc"));
  viewCandyVisibleCheck(overviewProp("candy2_mc"));
}

void Room16Stage::viewCupCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "cup01"); }

void Room16Stage::viewDollsCheck(rt::DisplayObject* clip) const {
  if (const Room16Body* b = body()) viewFrameSet(clip, "d" + std::to_string(b->dolls_view_number));
}

void Room16Stage::viewSafeCheck(rt::DisplayObject* clip) const {
  const Room16Body* b = body();
  if (!b) return;
  viewFrameSet(clip, !b->safe_pass_lock ? "" : b->checkerGetItem("coin01") ? "empty" : "coin");
}

// Filled: "tea" until the filled cup is taken, then "empty"; the empty cup standing in it: "cup".
void Room16Stage::viewTeaMachineCheck(rt::DisplayObject* clip) const {
  const Room16Body* b = body();
  if (!b) return;
  int cup = b->itemState("cup01");
  std::string label;
  if (cup == Room16Body::CUP_FILLED) label = b->checkerGetItem("cup02") ? "empty" : "tea";
  else if (cup == 2) label = "cup";
  viewFrameSet(clip, label);
}

void Room16Stage::viewCannedCheck(rt::DisplayObject* clip) const {
  if (root_mc) viewFrameSet(clip, root_mc->checkerUsedItem("spoon01") ? "open" : "");
}

void Room16Stage::viewRulerCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "ruler"); }

// The frog holds the spoon once it has the filled cup, whatever became of the empty one.
void Room16Stage::viewFrogCheck(rt::DisplayObject* clip) const {
  const Room16Body* b = body();
  if (!b) return;
  std::string label;
  if (b->checkerUsedItem("cup02")) label = b->checkerGetItem("spoon01") ? "empty" : "spoon";
  else if (b->itemState("cup01") == Room16Body::CUP_AT_FROG) label = "cup";
  viewFrameSet(clip, label);
}
