// Room 3's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room03/Room03Stage.hpp"

#include "rooms/room03/Room03Body.hpp"

Room03Stage::Room03Stage() : RoomStage({"p02_left", "p03_door", "p04_right"}, MACHINE_CANDY) {}

const Room03Body* Room03Stage::body() const { return dynamic_cast<const Room03Body*>(root_mc); }

// Nothing of the door place stands on the overview, so the machine is not among these.
void Room03Stage::viewRoomAllCheck() {
  viewStringCheck(overviewProp("string_mc"));
  viewFrameCoinCheck(overviewProp("coin_mc"));
  viewDeviceCheck(overviewProp("device_mc"));
  viewDeskCandyCheck(overviewProp("candy3_mc"));
  viewCandyVisibleCheck(overviewProp("candy4_mc"));
}

// The lamp string hangs until the scissors have cut it off.
void Room03Stage::viewStringCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "string01"); }

// Held fast until the magnet frees the coin; "empty" once it is taken.
void Room03Stage::viewFrameCoinCheck(rt::DisplayObject* clip) const {
  if (!root_mc) return;
  viewFrameSet(clip, !root_mc->checkerUsedItem("magnet") ? "" : root_mc->checkerGetItem("coin01") ? "empty" : "coin");
}

// A locked device keeps whatever frame it shows (its "drop" animation runs on); the string hangs once used.
void Room03Stage::viewDeviceCheck(rt::DisplayObject* clip) const {
  const Room03Body* b = body();
  auto* device = clip ? clip->asContainer() : nullptr;
  if (!b || !device) return;
  if (b->frog_device_lock) viewFrameSet(clip, "unlock");
  if (rt::DisplayObject* string = device->child("string_mc")) string->setVisible(b->checkerUsedItem("string01"));
}

// Candy 3 lies on the desk from the solving of the frog lock until it is taken.
void Room03Stage::viewDeskCandyCheck(rt::DisplayObject* clip) const {
  const Room03Body* b = body();
  if (clip && b) clip->setVisible(b->frog_device_lock && !b->checkerGetCandy(3));
}
