// Room 18's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room18/Room18Stage.hpp"

#include "rooms/room18/Room18Body.hpp"

Room18Stage::Room18Stage() : RoomStage({"p02_left", "p03_center", "p04_right", "p05_table"}, 1) {}

const Room18Body* Room18Stage::body() const { return dynamic_cast<const Room18Body*>(root_mc); }

// The gift box and the book are not on the overview: their views draw them.
void Room18Stage::viewRoomAllCheck() {
  viewFrogCheck(overviewProp("frog_mc"));
  viewWindowCheck(overviewProp("window_mc"));
  viewDeviceCheck(overviewProp("device_mc"));
  viewCandyMachineCheck(overviewProp("machine_mc"));
  viewCandyVisibleCheck(overviewProp("candy3_mc"));
}

// The frog follows the trade: the ribbon tied, the box held out, the bouquet awaited, candy 2 given.
void Room18Stage::viewFrogCheck(rt::DisplayObject* clip) const {
  const Room18Body* b = body();
  if (!b) return;
  std::string label = "empty";
  if (!b->checkerUsedItem("ribbon01")) label = "";
  else if (!b->checkerGetItem("box01")) label = "box";
  else if (!b->checkerUsedItem("bouquet01")) label = "lock";
  else if (!b->checkerGetCandy(2)) label = "candy";
  viewFrameSet(clip, label);
}

void Room18Stage::viewWindowCheck(rt::DisplayObject* clip) const {
  const Room18Body* b = body();
  if (!b) return;
  viewFrameSet(clip, !b->window_pass_lock ? "" : b->checkerGetItem("bouquet01") ? "empty" : "bouquet");
}

// While the cells are live each one shows its value as its frame number.
void Room18Stage::viewDeviceCheck(rt::DisplayObject* clip) const {
  const Room18Body* b = body();
  if (!b) return;
  if (!b->checkerUsedItem("box01")) return viewFrameSet(clip, "");
  if (b->device_pass_lock) return viewFrameSet(clip, b->checkerGetItem("coin01") ? "empty" : "coin");
  viewFrameSet(clip, "input");
  auto* device = clip ? clip->asContainer() : nullptr;
  if (!device) return;
  for (size_t i = 0; i < b->device_input_array.size(); ++i)
    if (auto* cell = device->childAs<rt::Clip>("c" + std::to_string(i + 1) + "_btn"))
      cell->gotoAndStop(b->device_input_array[i]);
}
