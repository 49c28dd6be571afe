// Room 1's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room01/Room01Stage.hpp"

#include "rooms/room01/Room01Body.hpp"

Room01Stage::Room01Stage() : RoomStage({"p02_left", "p03_right", "p04_sofa", "p05_machine"}, 2) {
  place_mark_obj = {{"p04_sofa", 0}};
}

const Room01Body* Room01Stage::body() const { return dynamic_cast<const Room01Body*>(root_mc); }

void Room01Stage::viewRoomAllCheck() {
  viewDeviceCheck(overviewProp("device_mc"));
  viewBalloonCheck(overviewProp("balloon_mc"));
  viewFloorKeyCheck(overviewProp("key_mc"));
  viewDartCheck(overviewProp("dart_mc"));
  viewCandyMachineCheck(overviewProp("machine_mc"));
  viewCandyVisibleCheck(overviewProp("candy1_mc"));
  viewCandyVisibleCheck(overviewProp("candy4_mc"));
}

// Solved: "unlock" with candy 5 inside, "empty" once it is taken; locked: frame 1.
void Room01Stage::viewDeviceCheck(rt::DisplayObject* clip) const {
  const Room01Body* b = body();
  if (!b) return;
  viewFrameSet(clip, !b->candy_device_lock ? "" : b->checkerGetCandy(5) ? "empty" : "unlock");
}

void Room01Stage::viewBalloonCheck(rt::DisplayObject* clip) const {
  if (root_mc) viewFrameSet(clip, root_mc->checkerUsedItem("dart") ? "empty" : "");
}

// The key lies on the floor from the balloon's burst until it is taken.
void Room01Stage::viewFloorKeyCheck(rt::DisplayObject* clip) const {
  if (clip && root_mc) clip->setVisible(root_mc->checkerUsedItem("dart") && !root_mc->checkerGetItem("key01"));
}

void Room01Stage::viewDartCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "dart"); }
void Room01Stage::viewMagnifyCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "magnify"); }
