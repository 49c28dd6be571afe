// Room 12's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room12/Room12Stage.hpp"

#include "rooms/room12/Room12Body.hpp"

Room12Stage::Room12Stage()
    : RoomStage({"p02_left", "p03_door", "p04_right", "p05_table", "p06_machine"}, MACHINE_CANDY) {}

const Room12Body* Room12Stage::body() const { return dynamic_cast<const Room12Body*>(root_mc); }

void Room12Stage::viewRoomAllCheck() {
  viewFrogCheck(overviewProp("frog_mc"));
  viewFrameCheck(overviewProp("frame_mc"));
  viewTablePaperCheck(overviewProp("paper_mc"));
  viewCandyMachineCheck(overviewProp("machine_mc"));
  viewCandyVisibleCheck(overviewProp("candy1_mc"));
  viewCandyVisibleCheck(overviewProp("candy2_mc"));
  viewCandyVisibleCheck(overviewProp("candy3_mc"));
  viewCandyVisibleCheck(overviewProp("candy5_mc"));
}

// Screwed shut until the screwdriver is used; then open, holding the coin once its switch is pressed.
void Room12Stage::viewFrogCheck(rt::DisplayObject* clip) const {
  const Room12Body* b = body();
  if (!b) return;
  std::string label;
  if (b->checkerUsedItem("screwdriver01"))
    label = !b->frog_switch_flag ? "open" : b->checkerGetItem("coin01") ? "empty" : "coin";
  viewFrameSet(clip, label);
}

// Locked until the corner order is pressed; then open with the tongs inside until they are taken.
void Room12Stage::viewFrameCheck(rt::DisplayObject* clip) const {
  const Room12Body* b = body();
  if (!b) return;
  viewFrameSet(clip, !b->frame_pass_lock ? "" : b->checkerGetItem("tongs") ? "empty" : "tongs");
}

void Room12Stage::viewTablePaperCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "paper01"); }
