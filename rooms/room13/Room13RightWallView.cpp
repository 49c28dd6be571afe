// Room 13's right wall view.
#include "rooms/room13/Room13RightWallView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/RoomBody.hpp"
#include "rt/geom.hpp"

Room13RightWallView::Room13RightWallView() : PlaceView(Shape::CloseUps) {
  onMain("candy2_btn", &Room13RightWallView::candy02GetCheck);
  onMain("device_btn", &Room13RightWallView::moveDeviceSet);
  onZoom("parts_set_btn", &Room13RightWallView::devicePartsCheck);
}

DragTrack Room13RightWallView::deviceTrack() {
  return {TRACK_LEFT, 425.0 - DRAG_WIDTH, TRACK_Y, DRAG_START};
}

void Room13RightWallView::viewMainPlaceCheck() {
  stage().viewDeviceCheck(part(main_mc(), "device_mc"));
  stage().viewCandyVisibleCheck(part(main_mc(), "candy2_mc"));
}

void Room13RightWallView::moveDeviceSet(const std::string& name) {
  device_drag_flag = false;
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

// With the part fitted, the clues are covered and the handle waits, transparent, for a press.
void Room13RightWallView::viewDeviceCheck() {
  rt::Clip* device = zoom_mc();
  stage().viewDeviceCheck(device);
  if (device->currentLabel() != "hint") return;
  trackDragRestSet(handle(), leftClue(), rightClue(), deviceTrack());
  holdHintArmSet(handle(), this, &Room13RightWallView::deviceDragStart, &Room13RightWallView::deviceDragEnd,
                 &Room13RightWallView::addEventDragBtnRemoveSet);
}

void Room13RightWallView::candy02GetCheck() {
  candyPickSet(2, [this] { viewMainPlaceCheck(); }, true);
}

// Silent with anything else in hand.
void Room13RightWallView::devicePartsCheck() {
  itemUseOnceSet("parts04", [this] { viewDeviceCheck(); }, true, "se_object01", 3);
}

void Room13RightWallView::deviceDragStart(rt::Event&) {
  rt::DisplayObject* h = handle();
  if (!h) return;
  device_drag_flag = true;
  device_drag_start = rt::truncInt(h->x());
  zoom_mc()->gotoAndStop("drag");
  trackDragBeginSet(*h, deviceTrack());
  h->addListener(rt::ev::ENTER_FRAME, this, &Room13RightWallView::deviceDragMove);
}

// Every frame off the start marks the step of the clue it shows.
void Room13RightWallView::deviceDragMove(rt::Event&) {
  rt::DisplayObject* h = handle();
  if (!h) return;
  TrackSide side = trackDragTickSet(leftClue(), rightClue(), device_drag_start, h->x());
  if (side == TrackSide::Left) room().hintStepMarkSet(STEP_LEFT_CLUE);
  if (side == TrackSide::Right) room().hintStepMarkSet(STEP_RIGHT_CLUE);
}

// A release and a roll-out end the drag alike; whichever comes second finds no drag and does nothing.
void Room13RightWallView::deviceDragEnd(rt::Event&) {
  if (!device_drag_flag) return;
  device_drag_flag = false;
  rt::DisplayObject* h = handle();
  zoom_mc()->gotoAndStop("hint");
  if (h) {
    trackDragEndSet(*h, leftClue(), rightClue(), deviceTrack());
    h->removeListener(rt::ev::ENTER_FRAME, this, &Room13RightWallView::deviceDragMove);
  }
  soundPlaySet("se_button01");
}

void Room13RightWallView::addEventDragBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
