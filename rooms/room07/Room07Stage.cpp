// Room 7's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room07/Room07Stage.hpp"

#include "rooms/room07/Room07Body.hpp"

Room07Stage::Room07Stage() : RoomStage({"p02_left", "p03_door", "p04_right", "p05_table"}, 1) {}

const Room07Body* Room07Stage::body() const { return dynamic_cast<const Room07Body*>(root_mc); }

void Room07Stage::viewRoomAllCheck() {
  viewKnifeCheck(overviewProp("knife_mc"));
  viewDeviceCheck(overviewProp("device_mc"));
  viewCandyMachineCheck(overviewProp("machine_mc"));
  viewFrogCheck(overviewProp("frog_mc"));
  viewBookshelfCheck(overviewProp("bookshelf_mc"));
  viewCakeCheck(overviewProp("cake_mc"));
  viewCandyVisibleCheck(overviewProp("candy2_mc"));
  viewCandyVisibleCheck(overviewProp("candy3_mc"));
  viewCandyVisibleCheck(overviewProp("candy4_mc"));
}

// The box stays closed, whatever the wheels show, until the code is accepted.
void Room07Stage::viewKnifeCheck(rt::DisplayObject* clip) const {
  if (!root_mc) return;
  viewFrameSet(clip, !root_mc->keta4_pass_lock ? "" : root_mc->checkerGetItem("knife01") ? "empty" : "knife");
}

void Room07Stage::viewDeviceCheck(rt::DisplayObject* clip) const {
  if (root_mc) viewFrameSet(clip, root_mc->checkerUsedItem("parts02") ? "setting" : "");
}

void Room07Stage::viewFrogCheck(rt::DisplayObject* clip) const {
  const Room07Body* b = body();
  if (!b) return;
  viewFrameSet(clip, !b->frog_pass_lock ? "" : b->checkerGetCandy(5) ? "empty" : "candy");
}

// The gap until the book fills it; the freed part until it is taken.
void Room07Stage::viewBookshelfCheck(rt::DisplayObject* clip) const {
  if (!root_mc) return;
  viewFrameSet(clip, !root_mc->checkerUsedItem("book01") ? "" : root_mc->checkerGetItem("parts02") ? "empty" : "parts");
}

void Room07Stage::viewCakeCheck(rt::DisplayObject* clip) const {
  if (!root_mc) return;
  viewFrameSet(clip, !root_mc->checkerUsedItem("knife01") ? "" : root_mc->checkerGetItem("coin01") ? "empty" : "coin");
}
