// Room 14's right wall view.
#include "rooms/room14/Room14RightWallView.hpp"

// Connects the right wall's buttons to handlers, one group for the main picture and one for the
// close-ups. The machine and the keypad box both appear through zoom_mc(), so a move handler
// switches the close-up first and then draws the prop that belongs there. The pick-ups hand over a
// callback that redraws the view the prop was taken from.
Room14RightWallView::Room14RightWallView() : PlaceView(Shape::CloseUps) {
  onMain("candy3_btn", &Room14RightWallView::candy03GetCheck);
  onMain("machine_btn", &Room14RightWallView::moveMachineSet);
  onMain("box_btn", &Room14RightWallView::moveBoxSet);
  onZoom("coin_btn", &Room14RightWallView::machineCoinCheck);
  onZoom("gacha_btn", &Room14RightWallView::machineGachaCheck);
  onZoom("candy4_btn", &Room14RightWallView::candy04GetCheck);
  onZoom("box_input_btn", &Room14RightWallView::boxInputViewCheck);
  onZoom("box_open_btn", &Room14RightWallView::boxOpenCheck);
  onZoom("box_close_btn", &Room14RightWallView::boxCloseCheck);
  onZoom("lamp_btn", &Room14RightWallView::itemLampCheck);
}

void Room14RightWallView::viewMainPlaceCheck() {
  stage().viewCandyMachineCheck(part(main_mc(), "machine_mc"));
  stage().viewCandyVisibleCheck(part(main_mc(), "candy3_mc"));
}

void Room14RightWallView::viewCandyMachineAllCheck() { stage().viewCandyMachineCheck(zoom_mc()); }

void Room14RightWallView::moveMachineSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCandyMachineAllCheck();
}

void Room14RightWallView::moveBoxSet(const std::string& name) {
  // The move goes first: the box is drawn into zoom_mc(), which must be the box's close-up by
  // then.
  systemZoomPlaceMoveSet(name);
  viewBoxCloseCheck();
}

void Room14RightWallView::viewBoxCloseCheck() { keypadBoxCloseSet(zoom_mc()); }
// Serves both the opening and the redraw after the lamp is taken, so the box stays open once it is
// empty.
void Room14RightWallView::viewBoxOpenCheck() { keypadBoxOpenSet(zoom_mc(), "lamp01", "lamp"); }

void Room14RightWallView::candy03GetCheck() {
  // The overview has its own candy 3, but this callback redraws the wall alone; true is passed
  // last.
  candyPickSet(3, [this] { viewMainPlaceCheck(); }, true);
}

void Room14RightWallView::candy04GetCheck() {
  // Candy 4 sits in the machine, which the overview does not draw, so false is passed here.
  candyPickSet(4, [this] { viewCandyMachineAllCheck(); }, false);
}

void Room14RightWallView::boxInputViewCheck() { keypadInputViewSet(zoom_mc()); }

// The code opens the box; no item is used up.
void Room14RightWallView::inputKeta4ClearCheck() { keypadBoxClearSet(zoom_mc()); }

void Room14RightWallView::boxOpenCheck() {
  viewBoxOpenCheck();
  soundPlaySet("se_open01");
}

void Room14RightWallView::boxCloseCheck() {
  viewBoxCloseCheck();
  soundPlaySet("se_open01");
}

void Room14RightWallView::itemLampCheck() {
  itemPickSet("lamp01", [this] { viewBoxOpenCheck(); }, false);
}
