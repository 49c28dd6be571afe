// Room 12's door place view.
#include "rooms/room12/Room12DoorView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/names.hpp"

Room12DoorView::Room12DoorView() : PlaceView(Shape::CloseUps) {
  onMain("door_btn", &Room12DoorView::doorOpenCheck);
  onMain("candy1_btn", &Room12DoorView::candy01GetCheck);
  onMain("crack_btn", &Room12DoorView::moveCrackSet);
  onMain("device_btn", &Room12DoorView::moveDeviceSet);
  onZoom("candy2_btn", &Room12DoorView::candy02GetCheck);
}

void Room12DoorView::viewMainPlaceCheck() {
  stage().viewCandyVisibleCheck(part(main_mc(), "candy1_mc"));
  stage().viewCandyVisibleCheck(part(main_mc(), "candy2_mc"));
}

void Room12DoorView::moveCrackSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCrackCheck();
}

void Room12DoorView::moveDeviceSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

void Room12DoorView::viewCrackCheck() { stage().viewCandyVisibleCheck(part(zoom_mc(), "candy2_mc")); }

rt::Clip* Room12DoorView::hintPicture() const {
  rt::DisplayObject* hint = part(zoom_mc(), "hint_mc");
  return hint ? hint->asClip() : nullptr;
}

// One button per position of the frame's order; the picture rests on its empty frame.
void Room12DoorView::viewDeviceCheck() {
  rt::Clip* device = zoom_mc();
  for (size_t i = 1; i <= body().frame_pass_array.size(); ++i)
    holdHintArmSet(part(device, "h" + std::to_string(i) + "_btn"), this, &Room12DoorView::deviceHintBtnPress,
                   &Room12DoorView::deviceHintBtnOut, &Room12DoorView::addEventHintBtnRemoveSet);
  if (rt::Clip* hint = hintPicture()) hint->gotoAndStop(1);
}

void Room12DoorView::candy01GetCheck() {
  candyPickSet(1, [this] { viewMainPlaceCheck(); }, true);
}

// The tongs are used up by the same tap that pulls the candy out; without them nothing happens.
void Room12DoorView::candy02GetCheck() {
  if (!itemUseOnceSet("tongs", nullptr, false, "")) return;
  candyPickSet(2, [this] { viewCrackCheck(); }, true);
}

// Button i shows the corner at position i of the order: frame corner + 1.
void Room12DoorView::deviceHintBtnPress(rt::Event& e) {
  const std::vector<int>& order = body().frame_pass_array;
  int i = nameNumber(e.currentTarget->name(), "h");
  rt::Clip* hint = hintPicture();
  if (hint && i >= 1 && i <= static_cast<int>(order.size())) hint->gotoAndStop(order[i - 1] + 1);
}

void Room12DoorView::deviceHintBtnOut(rt::Event&) {
  if (rt::Clip* hint = hintPicture()) hint->gotoAndStop(1);
}

void Room12DoorView::addEventHintBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
