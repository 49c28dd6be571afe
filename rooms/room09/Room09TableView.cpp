// Room 9's table view: the keypad box on the place's main picture.
#include "rooms/room09/Room09TableView.hpp"

#include "rooms/engine/RoomBody.hpp"

Room09TableView::Room09TableView() : PlaceView(Shape::SinglePicture) {
  onMain("box_input_btn", &Room09TableView::boxInputViewCheck);
  onMain("box_open_btn", &Room09TableView::boxOpenCheck);
  onMain("box_close_btn", &Room09TableView::boxCloseCheck);
  onMain("record_btn", &Room09TableView::itemRecordCheck);
  onMain("sunglass_btn", &Room09TableView::itemSunglassCheck);
  onMain("candy2_btn", &Room09TableView::candy02GetCheck);
}

// Each frame of the box holds only some of the props: an absent one is passed over.
void Room09TableView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewSunglassCheck(part(pic, "sunglass_mc"));
  stage().viewTurntableCheck(part(pic, "turntable_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy2_mc"));
  viewBoxCheck();
}

bool Room09TableView::boxOpen() const {
  std::string label = main_mc()->currentLabel();
  return label == "record" || label == "empty";
}

// A redraw keeps the box as it stood; a picture drawn afresh starts closed.
void Room09TableView::viewBoxCheck() {
  if (boxOpen()) viewBoxOpenCheck();
  else viewBoxCloseCheck();
}

// A closed frame entered from an open one holds fresh pictures: the sunglasses are drawn again too.
void Room09TableView::viewBoxCloseCheck() {
  keypadBoxCloseSet(main_mc());
  stage().viewRecordCheck(part(main_mc(), "record_mc"));
  stage().viewSunglassCheck(part(main_mc(), "sunglass_mc"));
}

void Room09TableView::viewBoxOpenCheck() {
  keypadBoxOpenSet(main_mc(), "record01", "record");
  stage().viewSunglassCheck(part(main_mc(), "box_sunglass_mc"));
}

void Room09TableView::boxInputViewCheck() { keypadInputViewSet(main_mc()); }

// The code read, the sunglasses are done with whether in hand or not, and the hand is emptied.
void Room09TableView::inputKeta4ClearCheck() {
  if (room().checkerGetItem("sunglass01")) {
    room().itemStateSet("sunglass01", 2);
    room().itemUsedSet();
  }
  viewBoxCloseCheck();
  soundPlaySet("se_unlock01");
}

void Room09TableView::boxOpenCheck() {
  viewBoxOpenCheck();
  soundPlaySet("se_open01");
}

void Room09TableView::boxCloseCheck() {
  viewBoxCloseCheck();
  soundPlaySet("se_open01");
}

void Room09TableView::itemRecordCheck() {
  itemPickSet("record01", [this] { viewBoxOpenCheck(); }, true);
}

void Room09TableView::itemSunglassCheck() {
  itemPickSet("sunglass01", [this] { viewMainPlaceCheck(); }, true);
}

void Room09TableView::candy02GetCheck() {
  candyPickSet(2, [this] { viewMainPlaceCheck(); }, true);
}
