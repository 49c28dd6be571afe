// Room 11's table view: silent, and it never redraws the overview.
#include "rooms/room11/Room11TableView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/RoomBody.hpp"

Room11TableView::Room11TableView() : PlaceView(Shape::SinglePicture) {
  onMain("pot_open_btn", &Room11TableView::potOpenCheck);
  onMain("hint_btn", &Room11TableView::potCloseCheck);
}

// Drawn only on entry: these props stand unchanged on both frames of the picture.
void Room11TableView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewBoxCheck(part(pic, "box_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy3_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy4_mc"));
}

// Every opening marks the step again, to no effect after the first.
void Room11TableView::viewPotOpenCheck() {
  room().hintStepMarkSet(STEP_POT_OPEN);
  rt::Clip* pic = main_mc();
  pic->gotoAndStop("up");
  if (rt::DisplayObject* reading = part(pic, "hint_mc")) reading->setVisible(false);
  holdHintArmSet(part(pic, "hint_btn"), this, &Room11TableView::thermometerHintBtnPress,
                 &Room11TableView::thermometerHintBtnOut, &Room11TableView::addEventHintBtnRemoveSet);
}

// The reading's spot closes the pot, except while the thermometer is being held over it.
void Room11TableView::potCloseCheck() {
  if (!room().checkerUsingItem("thermometer01")) viewPotCloseCheck();
}

void Room11TableView::viewPotCloseCheck() { main_mc()->gotoAndStop(1); }

void Room11TableView::thermometerHintBtnPress(rt::Event& e) {
  holdHintItemShowSet(room(), part(e.currentTarget->parent(), "hint_mc"), "thermometer01", STEP_POT_READING);
}

void Room11TableView::thermometerHintBtnOut(rt::Event& e) {
  if (rt::DisplayObject* reading = part(e.currentTarget->parent(), "hint_mc")) reading->setVisible(false);
}

void Room11TableView::addEventHintBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
