// Room 17's refreshers: each sets one prop from the body's state, wherever a copy of the prop stands.
#include "rooms/room17/Room17Stage.hpp"

#include "rooms/engine/locks.hpp"
#include "rooms/room17/Room17Body.hpp"

namespace {
// A button of a prop that takes taps as a whole, so a tap anywhere on it reports its own name.
rt::Clip* wholeButton(rt::DisplayObject* clip, const std::string& name) {
  auto* c = clip ? clip->asContainer() : nullptr;
  auto* btn = c ? c->childAs<rt::Clip>(name) : nullptr;
  if (btn) {
    btn->setMouseChildren(false);
    btn->setHandCursor(true);
  }
  return btn;
}
}  // namespace

Room17Stage::Room17Stage() : RoomStage({"p02_left", "p03_right", "p04_table", "p05_book"}, MACHINE_CANDY) {}

const Room17Body* Room17Stage::body() const { return dynamic_cast<const Room17Body*>(root_mc); }

void Room17Stage::viewRoomAllCheck() {
  viewCandyMachineCheck(overviewProp("machine_mc"));
  viewFrogCheck(overviewProp("frog_mc"));
  viewBirdcageCheck(overviewProp("birdcage_mc"));
  viewDeviceCheck(overviewProp("device_mc"));
  viewStickCheck(overviewProp("stick_mc"));
  viewDishCheck(overviewProp("dish_mc"));
}

// Solved: the bottle to take, then empty. Unsolved: every bottle in the stock row but those in a cage.
void Room17Stage::viewFrogCheck(rt::DisplayObject* clip) const {
  const Room17Body* b = body();
  if (!b) return;
  if (b->frog_pass_lock) return viewFrameSet(clip, b->checkerGetItem("bottle01") ? "empty" : "bottle");
  viewFrameSet(clip, "");
  for (int n = 1; n <= Room17Body::CAGE_MAX; ++n)
    if (rt::Clip* stock = wholeButton(clip, "b" + std::to_string(n) + "_btn")) stock->setVisible(true);
  for (int i = 1; i <= Room17Body::CAGE_MAX; ++i) {
    int n = b->frog_input_array[i - 1];
    rt::Clip* cage = wholeButton(clip, "c" + std::to_string(i) + "_btn");
    if (cage) cage->setVisible(n > 0);
    if (n <= 0) continue;
    if (cage) cage->gotoAndStop(n);
    if (rt::Clip* stock = wholeButton(clip, "b" + std::to_string(n) + "_btn")) stock->setVisible(false);
  }
}

void Room17Stage::viewBirdcageCheck(rt::DisplayObject* clip) const {
  if (!root_mc) return;
  if (!root_mc->checkerUsedItem("key05")) return viewFrameSet(clip, "");
  viewFrameSet(clip, root_mc->checkerGetCandy(4) ? "empty" : "candy");
}

// At most one compartment is open: the one whose pattern the dial shows now.
void Room17Stage::viewDeviceCheck(rt::DisplayObject* clip) const {
  if (!root_mc) return;
  if (checkerLipLeftUnlock()) return viewFrameSet(clip, root_mc->checkerGetCandy(1) ? "L" : "candy");
  if (checkerLipRightUnlock()) return viewFrameSet(clip, root_mc->checkerGetItem("coin01") ? "R" : "coin");
  viewFrameSet(clip, "");
}

void Room17Stage::viewStickCheck(rt::DisplayObject* clip) const { viewItemVisibleCheck(clip, "stick01"); }

void Room17Stage::viewDishCheck(rt::DisplayObject* clip) const {
  if (root_mc) viewFrameSet(clip, root_mc->checkerUsedItem("bottle01") ? "hint" : "");
}

void Room17Stage::viewLipCheck(rt::DisplayObject* clip) const {
  const Room17Body* b = body();
  if (!b) return;
  viewFrameSet(clip, checkerLipLeftUnlock() ? "L" : checkerLipRightUnlock() ? "R" : "");
  for (int i = 1; i <= Room17Body::LIP_COUNT; ++i)
    if (rt::Clip* lip = wholeButton(clip, "lip" + std::to_string(i) + "_btn"))
      lip->gotoAndStop(cyclerFrame(CyclerForm::A, b->lip_input_array[i - 1]));
}

std::string Room17Stage::lipText() const {
  const Room17Body* b = body();
  std::string text;
  if (!b) return text;
  for (size_t i = 0; i < b->lip_input_array.size(); ++i) text += (i ? "-" : "") + std::to_string(b->lip_input_array[i]);
  return text;
}

bool Room17Stage::checkerLipLeftUnlock() const { return lipText() == lip_left_pattern; }
bool Room17Stage::checkerLipRightUnlock() const { return lipText() == lip_right_pattern; }
