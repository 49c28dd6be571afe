// Room 8's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room08/Room08Stage.hpp"

#include "rooms/room08/Room08Body.hpp"

Room08Stage::Room08Stage() : RoomStage({"p02_left", "p03_center", "p04_right", "p05_table"}, 4) {}

const Room08Body* Room08Stage::body() const { return dynamic_cast<const Room08Body*>(root_mc); }

void Room08Stage::viewRoomAllCheck() {
  viewCandyMachineCheck(overviewProp("machine_mc"));
  viewDeviceCheck(overviewProp("device_mc"));
  viewFrogCheck(overviewProp("frog_mc"));
  viewJarCheck(overviewProp("jar_mc"));
  viewCandyVisibleCheck(overviewProp("candy3_mc"));
  viewCandyVisibleCheck(overviewProp("candy5_mc"));
}

// Locked until the casino coin is in; then the dice in its tray until taken.
void Room08Stage::viewDeviceCheck(rt::DisplayObject* clip) const {
  if (!root_mc) return;
  std::string label;
  if (root_mc->checkerUsedItem("casino_coin01")) label = root_mc->checkerGetItem("dice01") ? "empty" : "dice";
  viewFrameSet(clip, label);
}

// Closed until the dice is in, whatever was pressed; open with its buttons until solved; then the coin.
void Room08Stage::viewFrogCheck(rt::DisplayObject* clip) const {
  const Room08Body* b = body();
  if (!b) return;
  std::string label;
  if (b->checkerUsedItem("dice01"))
    label = !b->frog_pass_lock ? "open" : b->checkerGetItem("coin01") ? "empty" : "coin";
  viewFrameSet(clip, label);
}

// Candy 2 stays behind the glass until taken, whatever the jar shows.
void Room08Stage::viewJarCheck(rt::DisplayObject* clip) const {
  if (!root_mc) return;
  viewFrameSet(clip, root_mc->checkerUsedItem("handle01") ? "handle" : "");
  if (auto* c = clip ? clip->asContainer() : nullptr) viewCandyVisibleCheck(c->child("candy2_mc"));
}
