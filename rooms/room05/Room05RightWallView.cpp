// Room 5's right wall view.
#include "rooms/room05/Room05RightWallView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/LockButtons.hpp"
#include "rooms/engine/names.hpp"

Room05RightWallView::Room05RightWallView() : PlaceView(Shape::CloseUps) {
  onMain("box_btn", [this](rt::DisplayObject& b) { moveBoxSet(b.name()); });
  onMain("shelf_btn", [this](rt::DisplayObject& b) { moveShelfSet(b.name()); });
  onMain("device_btn", [this](rt::DisplayObject& b) { moveDeviceSet(b.name()); });
  onZoom("box_open_btn", [this](rt::DisplayObject&) { boxOpenCheck(); });
  onZoom("box_close_btn", [this](rt::DisplayObject&) { boxCloseCheck(); });
  onZoom("candy5_btn", [this](rt::DisplayObject&) { candy05GetCheck(); });
  onZoom("jewel_btn", [this](rt::DisplayObject&) { shelfJewelCheck(); });
  onZoom("shelf_lock_btn", [this](rt::DisplayObject&) { shelfLockCheck(); });
  onZoom("shelf_open_btn", [this](rt::DisplayObject&) { shelfOpenCheck(); });
  onZoom("shelf_close_btn", [this](rt::DisplayObject&) { shelfCloseCheck(); });
  onZoom("water_btn", [this](rt::DisplayObject&) { itemWaterCheck(); });
  onZoom("pump_set_btn", [this](rt::DisplayObject&) { devicePumpCheck(); });
  onZoom("candy3_btn", [this](rt::DisplayObject& b) { candy03GetCheck(b.parent()); });
}

void Room05RightWallView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewShelfCheck(part(pic, "shelf_mc"));
  stage().viewDeviceCheck(part(pic, "device_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy3_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy5_mc"));
}

void Room05RightWallView::moveBoxSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewBoxCloseCheck();
}

void Room05RightWallView::moveShelfSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewShelfCheck();
}

void Room05RightWallView::moveDeviceSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

// Solved: "unlock" without cells. Unsolved: the cells show the body's input and take taps as wholes.
void Room05RightWallView::viewBoxCloseCheck() {
  rt::Clip* box = zoom_mc();
  if (body().color_pass_lock) {
    box->gotoAndStop("unlock");
  } else {
    box->gotoAndStop(1);
    boxCellsArmSet(*box);
  }
  stage().viewCandyVisibleCheck(part(box, "candy5_mc"));
}

void Room05RightWallView::boxCellsArmSet(rt::Clip& box) {
  cyclerArmSet(box, "c", body().color_input_array, CyclerForm::B, this, &Room05RightWallView::boxColorBtnClick,
               &Room05RightWallView::addEventColorBtnRemoveSet);
  auto* ok = box.childAs<rt::Clip>("ok_btn");
  if (!ok) return;
  ok->setHandCursor(true);
  ok->setMouseChildren(false);
  listenUntilRemoved(ok, this, {{rt::ev::TAP, &Room05RightWallView::boxOkBtnClick}},
                     &Room05RightWallView::addEventOkBtnRemoveSet);
}

void Room05RightWallView::viewBoxOpenCheck() { containerOpenSet(zoom_mc(), room().checkerGetCandy(5), "candy"); }

// A cell steps 1, 2, 3, 1 ... silently; nothing is compared until the check button.
void Room05RightWallView::boxColorBtnClick(rt::Event& e) {
  if (auto* cell = dynamic_cast<rt::Clip*>(e.currentTarget))
    cyclerStepSet(*cell, "c", body().color_input_array, CyclerForm::B, COLOR_MAX);
}

// A wrong pattern keeps the cells as they are.
void Room05RightWallView::boxOkBtnClick(rt::Event&) {
  Room05Body& b = body();
  lockCheckSet(b.color_pass_array, b.color_input_array, b.color_pass_lock, [this] { viewBoxCloseCheck(); });
}

void Room05RightWallView::addEventColorBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
void Room05RightWallView::addEventOkBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }

void Room05RightWallView::boxOpenCheck() {
  viewBoxOpenCheck();
  soundPlaySet("se_open01");
}

void Room05RightWallView::boxCloseCheck() {
  viewBoxCloseCheck();
  soundPlaySet("se_open01");
}

void Room05RightWallView::candy05GetCheck() {
  candyPickSet(5, [this] { viewBoxOpenCheck(); }, true);
}

// Candy 5's picture stands on every frame of the shelf as one object, so closing the shelf keeps its look.
void Room05RightWallView::viewShelfCheck() {
  viewShelfCloseCheck();
  stage().viewCandyVisibleCheck(part(zoom_mc(), "candy5_mc"));
}

void Room05RightWallView::viewShelfCloseCheck() { stage().viewShelfCheck(zoom_mc()); }

void Room05RightWallView::viewShelfOpenCheck() {
  containerOpenSet(zoom_mc(), room().checkerGetItem("water01"), "water");
}

// The socket takes the jewel only in hand; otherwise it sounds locked like the doors beside it.
void Room05RightWallView::shelfJewelCheck() {
  if (!itemUseOnceSet("jewel01", [this] { viewShelfCloseCheck(); }, true, "se_unlock01")) shelfLockCheck();
}

void Room05RightWallView::shelfLockCheck() { soundPlaySet("se_lock01"); }

void Room05RightWallView::shelfOpenCheck() {
  viewShelfOpenCheck();
  soundPlaySet("se_open01");
}

void Room05RightWallView::shelfCloseCheck() {
  viewShelfCloseCheck();
  soundPlaySet("se_open01");
}

void Room05RightWallView::itemWaterCheck() {
  itemPickSet("water01", [this] { viewShelfOpenCheck(); }, true);
}

// The handle is armed only once the pump stands in the socket; arming it again changes nothing.
void Room05RightWallView::viewDeviceCheck() {
  rt::Clip* device = zoom_mc();
  stage().viewDeviceCheck(device);
  stage().viewCandyVisibleCheck(part(device, "candy3_mc"));
  if (device->currentLabel() != "pump") return;
  holdHintArmSet(part(device, "hint_btn"), this, &Room05RightWallView::deviceHintBtnPress,
                 &Room05RightWallView::deviceHintBtnOut, &Room05RightWallView::addEventHintBtnRemoveSet);
}

void Room05RightWallView::devicePumpCheck() {
  itemUseOnceSet("pump", [this] { viewDeviceCheck(); }, true, "se_object01", 4);
}

// The tapped candy's own picture is hidden; the overview's copy follows through the stage.
void Room05RightWallView::candy03GetCheck(rt::DisplayObject* candy) {
  candyPickSet(3, [candy] { if (candy) candy->setVisible(false); }, true);
}

// Every press pushes the handle down, plays the clue and marks step 5.
void Room05RightWallView::deviceHintBtnPress(rt::Event& e) {
  rt::DisplayObject* device = e.currentTarget->parent();
  if (auto* pump = dynamic_cast<rt::Clip*>(part(device, "pump_mc"))) pump->gotoAndStop(2);
  if (auto* clue = dynamic_cast<rt::Clip*>(part(device, "hint_mc"))) clue->gotoAndPlay("hint");
  soundPlaySet("se_button01");
  room().hintStepMarkSet(5);
}

void Room05RightWallView::deviceHintBtnOut(rt::Event& e) {
  rt::DisplayObject* device = e.currentTarget->parent();
  RoomStage::viewFrameSet(part(device, "pump_mc"), "");
  RoomStage::viewFrameSet(part(device, "hint_mc"), "");
}

void Room05RightWallView::addEventHintBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
