// Room 6's centre view.
#include "rooms/room06/Room06CenterView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/RoomBody.hpp"

namespace {
constexpr int LEVER_PULLED = 2;  // the lever clip's frame while pressed without the hat
}

Room06CenterView::Room06CenterView() : PlaceView(Shape::CloseUps) {
  onMain("candy3_btn", [this](rt::DisplayObject&) { candy03GetCheck(); });
  onMain("frog_btn", [this](rt::DisplayObject& b) { moveFrogSet(b.name()); });
  onMain("stand_btn", [this](rt::DisplayObject& b) { moveStandSet(b.name()); });
  onZoom("hint_btn", [this](rt::DisplayObject&) { frogPencilCheck(); });
  onZoom("pencil_btn", [this](rt::DisplayObject&) { itemPencilCheck(); });
}

// The lever is live only while the hook waits for the hat (frame 1).
void Room06CenterView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewHookCheck(pic);
  stage().viewStandCheck(part(pic, "pencil_mc"));
  if (pic->currentFrame() != 1) return;
  holdHintArmSet(part(part(pic, "hook_mc"), "lever_btn"), this, &Room06CenterView::hookLeverBtnPress,
                 &Room06CenterView::hookLeverBtnOut, &Room06CenterView::addEventHookBtnRemoveSet);
}

void Room06CenterView::viewMainPlaceAllCheck() {
  viewMainPlaceCheck();
  stage().viewRoomAllCheck();
}

void Room06CenterView::moveFrogSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewFrogCheck();
}

void Room06CenterView::moveStandSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewStandCheck();
}

void Room06CenterView::viewFrogCheck() {
  RoomStage::viewFrameSet(zoom_mc(), room().checkerUsedItem("pencil") ? "hint" : "");
}

void Room06CenterView::viewStandCheck() { stage().viewStandCheck(part(zoom_mc(), "pencil_mc")); }

void Room06CenterView::candy03GetCheck() {
  candyPickSet(3, [this] { viewMainPlaceCheck(); }, true);
}

void Room06CenterView::frogPencilCheck() {
  itemUseOnceSet("pencil", [this] { viewFrogCheck(); }, false, "se_write", 7);
}

void Room06CenterView::itemPencilCheck() {
  itemPickSet("pencil", [this] { viewStandCheck(); }, true);
}

// Taken on the press: with the hat in hand it is hung (the lever leaves with the hook's rest frame);
// otherwise the lever only moves.
void Room06CenterView::hookLeverBtnPress(rt::Event& e) {
  if (itemUseOnceSet("hat", [this] { viewMainPlaceCheck(); }, true)) return;
  if (auto* lever = e.currentTarget ? dynamic_cast<rt::Clip*>(e.currentTarget->parent()) : nullptr)
    lever->gotoAndStop(LEVER_PULLED);
  soundPlaySet("se_open01");
}

void Room06CenterView::hookLeverBtnOut(rt::Event& e) {
  auto* lever = e.currentTarget ? dynamic_cast<rt::Clip*>(e.currentTarget->parent()) : nullptr;
  if (lever && lever->currentFrame() == LEVER_PULLED) lever->gotoAndStop(1);
}

void Room06CenterView::addEventHookBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
