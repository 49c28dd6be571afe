// Room 10's table view: the template's candy machine in a close-up.
#include "rooms/room10/Room10TableView.hpp"

// Draws the table's picture and the candy machine's close-up from the room's state, through the
// stage's shared drawing rules. Opening the machine moves the zoom and then draws it; the coin and
// gacha taps go to handlers inherited from the base view.
Room10TableView::Room10TableView() : PlaceView(Shape::CloseUps) {
  onMain("candy1_btn", &Room10TableView::candy01GetCheck);
  onMain("machine_btn", &Room10TableView::moveMachineSet);
  onZoom("coin_btn", &Room10TableView::machineCoinCheck);
  onZoom("gacha_btn", &Room10TableView::machineGachaCheck);
  onZoom("candy3_btn", &Room10TableView::candy03GetCheck);
}

void Room10TableView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewCandyMachineCheck(part(pic, "machine_mc"));
  // The plant, shelf and soil are worked in other views, so their copies here must follow the body
  // on each redraw.
  stage().viewMonitorPlantCheck(part(pic, "plant_mc"));
  stage().viewShelfCheck(part(pic, "shelf_mc"));
  stage().viewSoilCheck(part(pic, "soil_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy1_mc"));
}

void Room10TableView::moveMachineSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCandyMachineCheck();
}

void Room10TableView::viewCandyMachineCheck() {
  stage().viewCandyMachineCheck(zoom_mc());
  stage().viewShelfCheck(part(zoom_mc(), "shelf_mc"));
}

// The overview has its own machine, so the close-up alone would leave it out of date.
void Room10TableView::viewCandyMachineAllCheck() {
  viewCandyMachineCheck();
  stage().viewRoomAllCheck();
}

void Room10TableView::candy01GetCheck() {
  candyPickSet(1, [this] { viewMainPlaceCheck(); }, true);
}

void Room10TableView::candy03GetCheck() {
  candyPickSet(3, [this] { viewCandyMachineCheck(); }, true);
}
