// Room 12's right wall view.
#include "rooms/room12/Room12RightWallView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/ReleaseCountLock.hpp"
#include "rooms/engine/names.hpp"

Room12RightWallView::Room12RightWallView() : PlaceView(Shape::CloseUps) {
  onMain("candy5_btn", &Room12RightWallView::candy05GetCheck);
  onMain("water_btn", &Room12RightWallView::moveWaterSet);
  onMain("frame_btn", &Room12RightWallView::moveFrameSet);
  onMain("box_btn", &Room12RightWallView::moveBoxSet);
  onZoom("paper_btn", &Room12RightWallView::waterPaperCheck);
  onZoom("tongs_btn", &Room12RightWallView::itemTongsCheck);
  onZoom("box_input_btn", &Room12RightWallView::boxInputViewCheck);
  onZoom("box_open_btn", &Room12RightWallView::boxOpenCheck);
  onZoom("box_close_btn", &Room12RightWallView::boxCloseCheck);
  onZoom("screwdriver_btn", &Room12RightWallView::itemScrewdriverCheck);
}

void Room12RightWallView::viewMainPlaceCheck() {
  stage().viewFrameCheck(part(main_mc(), "frame_mc"));
  stage().viewCandyVisibleCheck(part(main_mc(), "candy5_mc"));
}

void Room12RightWallView::moveWaterSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewWaterCheck();
}

void Room12RightWallView::moveFrameSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewFrameCheck();
}

void Room12RightWallView::moveBoxSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewBoxCloseCheck();
}

// Once dipped, the paper lies in the water with the code's clue on every later visit.
void Room12RightWallView::viewWaterCheck() {
  RoomStage::viewFrameSet(zoom_mc(), room().checkerUsedItem("paper01") ? "paper" : "");
}

// The close-up picture is the frame itself; while it is locked every opening starts an empty order.
void Room12RightWallView::viewFrameCheck() {
  rt::Clip* frame = zoom_mc();
  stage().viewFrameCheck(frame);
  if (frame->currentFrame() != 1) return;
  frame_tip_flag = false;
  frame_input_array.clear();
  if (rt::DisplayObject* corner = part(frame, "frame_mc")) corner->setVisible(false);
  frameCornersArmSet(*frame);
  frameStepSet(1);
}

// The corners count on press and on the press's end, like hold hints.
void Room12RightWallView::frameCornersArmSet(rt::Clip& frame) {
  for (int k = 1; k <= CORNER_MAX; ++k)
    holdHintArmSet(part(&frame, "f" + std::to_string(k) + "_btn"), this, &Room12RightWallView::frameTipBtnPress,
                   &Room12RightWallView::frameTipBtnOut, &Room12RightWallView::addEventTipBtnRemoveSet);
}

void Room12RightWallView::frameStepSet(int frame) const {
  if (rt::Clip* step = zoom_mc()->childAs<rt::Clip>("step_mc")) step->gotoAndStop(frame);
}

void Room12RightWallView::viewFrameAllCheck() {
  viewFrameCheck();
  stage().viewRoomAllCheck();
}

void Room12RightWallView::viewBoxCloseCheck() { keypadBoxCloseSet(zoom_mc()); }
void Room12RightWallView::viewBoxOpenCheck() { keypadBoxOpenSet(zoom_mc(), "screwdriver01", "screwdriver"); }

void Room12RightWallView::candy05GetCheck() {
  candyPickSet(5, [this] { viewMainPlaceCheck(); }, true);
}

// The overview does not show the water, so it is not redrawn; without the paper in hand, silence.
void Room12RightWallView::waterPaperCheck() {
  itemUseOnceSet("paper01", [this] { viewWaterCheck(); }, false, "se_water01", 3);
}

void Room12RightWallView::itemTongsCheck() {
  itemPickSet("tongs", [this] { viewFrameAllCheck(); }, false);
}

void Room12RightWallView::boxInputViewCheck() { keypadInputViewSet(zoom_mc()); }

void Room12RightWallView::boxOpenCheck() {
  viewBoxOpenCheck();
  soundPlaySet("se_open01");
}

void Room12RightWallView::boxCloseCheck() {
  viewBoxCloseCheck();
  soundPlaySet("se_open01");
}

void Room12RightWallView::itemScrewdriverCheck() {
  itemPickSet("screwdriver01", [this] { viewBoxOpenCheck(); }, false);
}

// The code opens the box; no item is used up.
void Room12RightWallView::inputKeta4ClearCheck() { keypadBoxClearSet(zoom_mc()); }

void Room12RightWallView::frameTipBtnPress(rt::Event& e) {
  int k = nameNumber(e.currentTarget->name(), "f");
  if (k < 1 || k > CORNER_MAX) return;
  releaseCountPushSet(frame_input_array, frame_tip_flag, k);
  if (rt::Clip* corner = zoom_mc()->childAs<rt::Clip>("frame_mc")) {
    corner->gotoAndStop(k);
    corner->setVisible(true);
  }
  frameStepSet(static_cast<int>(frame_input_array.size()) + 1);
}

// Six presses are judged at the end of the sixth; a wrong order starts again from nothing.
void Room12RightWallView::frameTipBtnOut(rt::Event&) {
  if (!frame_tip_flag) return;
  SequenceResult r = releaseCountEndCheck(frame_input_array, frame_tip_flag, body().frame_pass_array);
  if (rt::DisplayObject* corner = part(zoom_mc(), "frame_mc")) corner->setVisible(false);
  if (r == SequenceResult::Right) return frameSolvedSet();
  if (r != SequenceResult::Wrong) return;
  frame_input_array.clear();
  frameStepSet(1);
  soundPlaySet("se_button01");
}

void Room12RightWallView::frameSolvedSet() {
  body().frame_pass_lock = true;
  viewFrameAllCheck();
  soundPlaySet("se_object01");
}

void Room12RightWallView::addEventTipBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
