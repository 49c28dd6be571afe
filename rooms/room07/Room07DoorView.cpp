// Room 7's door view: the template's door on the main picture and the template's machine in a close-up.
#include "rooms/room07/Room07DoorView.hpp"

// Routes clicks on the main picture and in the machine's close-up to their handlers. Each pick
// passes the redraw of the picture its prop lies in: the book and candy 2 refresh the main
// picture, candy 1 the close-up.
Room07DoorView::Room07DoorView() : PlaceView(Shape::CloseUps) {
  onMain("door_btn", &Room07DoorView::doorOpenCheck);
  onMain("book_btn", &Room07DoorView::itemBookCheck);
  onMain("candy2_btn", &Room07DoorView::candy02GetCheck);
  onMain("machine_btn", &Room07DoorView::moveMachineSet);
  onZoom("coin_btn", &Room07DoorView::machineCoinCheck);
  onZoom("gacha_btn", &Room07DoorView::machineGachaCheck);
  onZoom("candy1_btn", &Room07DoorView::candy01GetCheck);
}

void Room07DoorView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  // The small machine here follows the same stage rule as the close-up, so both show the same
  // state.
  stage().viewCandyMachineCheck(part(pic, "machine_mc"));
  stage().viewItemVisibleCheck(part(pic, "book_mc"), "book01");
  stage().viewCandyVisibleCheck(part(pic, "candy2_mc"));
}

// The redraw works on zoom_mc(), so it has to follow the move to the new close-up.
void Room07DoorView::moveMachineSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCandyMachineCheck();
}

// The close-up is the machine clip itself.
void Room07DoorView::viewCandyMachineCheck() { stage().viewCandyMachineCheck(zoom_mc()); }

void Room07DoorView::itemBookCheck() {
  itemPickSet("book01", [this] { viewMainPlaceCheck(); }, true);
}

void Room07DoorView::candy02GetCheck() {
  candyPickSet(2, [this] { viewMainPlaceCheck(); }, true);
}

void Room07DoorView::candy01GetCheck() {
  candyPickSet(1, [this] { viewCandyMachineCheck(); }, true);
}
