// Room 13's centre view.
#include "rooms/room13/Room13CenterView.hpp"

Room13CenterView::Room13CenterView() : PlaceView(Shape::CloseUps) {
  onMain("candy3_btn", &Room13CenterView::candy03GetCheck);
  onMain("door_btn", &Room13CenterView::moveDoorSet);
  onMain("clock_btn", &Room13CenterView::moveClockSet);
  onMain("box_btn", &Room13CenterView::moveBoxSet);
  onZoom("door_btn", &Room13CenterView::doorOpenCheck);
  onZoom("box_input_btn", &Room13CenterView::boxInputViewCheck);
  onZoom("box_open_btn", &Room13CenterView::boxOpenCheck);
  onZoom("box_close_btn", &Room13CenterView::boxCloseCheck);
  onZoom("key_btn", &Room13CenterView::itemKeyCheck);
}

void Room13CenterView::viewMainPlaceCheck() { stage().viewCandyVisibleCheck(part(main_mc(), "candy3_mc")); }

// The door and the clock have one look each: opening them draws nothing.
void Room13CenterView::moveDoorSet(const std::string& name) { systemZoomPlaceMoveSet(name); }
void Room13CenterView::moveClockSet(const std::string& name) { systemZoomPlaceMoveSet(name); }

void Room13CenterView::moveBoxSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewBoxCloseCheck();
}

void Room13CenterView::viewBoxCloseCheck() { keypadBoxCloseSet(zoom_mc()); }
void Room13CenterView::viewBoxOpenCheck() { keypadBoxOpenSet(zoom_mc(), "key03", "key"); }

// The overview does not show candy 3, so it is not redrawn.
void Room13CenterView::candy03GetCheck() {
  candyPickSet(3, [this] { viewMainPlaceCheck(); }, false);
}

void Room13CenterView::boxInputViewCheck() { keypadInputViewSet(zoom_mc()); }

// The code retires no item here and marks nothing: taking the key does.
void Room13CenterView::inputKeta4ClearCheck() { keypadBoxClearSet(zoom_mc()); }

void Room13CenterView::boxOpenCheck() {
  viewBoxOpenCheck();
  soundPlaySet("se_open01");
}

void Room13CenterView::boxCloseCheck() {
  viewBoxCloseCheck();
  soundPlaySet("se_open01");
}

void Room13CenterView::itemKeyCheck() {
  itemPickSet("key03", [this] { viewBoxOpenCheck(); }, false);
}
