// Room 18's table view.
#include "rooms/room18/Room18TableView.hpp"

// Runs the table's candy machine and cake: main-picture taps zoom in and then refresh the
// close-up, whose buttons work the machine and yield candy 1. The drawing rules live in the stage,
// so copies of a prop elsewhere stay in step.
Room18TableView::Room18TableView() : PlaceView(Shape::CloseUps) {
  onMain("machine_btn", &Room18TableView::moveMachineSet);
  onMain("cake_btn", &Room18TableView::moveCakeSet);
  onZoom("coin_btn", &Room18TableView::machineCoinCheck);
  onZoom("gacha_btn", &Room18TableView::machineGachaCheck);
  onZoom("candy1_btn", &Room18TableView::candy01GetCheck);
}

void Room18TableView::viewMainPlaceCheck() {
  stage().viewFrogCheck(part(main_mc(), "rope_mc"));
  stage().viewCandyMachineCheck(part(main_mc(), "machine_mc"));
}

void Room18TableView::moveMachineSet(const std::string& name) {
  // Zoom first: the refresh draws on whatever zoom_mc() returns.
  systemZoomPlaceMoveSet(name);
  viewCandyMachineCheck();
}

void Room18TableView::moveCakeSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCakeCheck();
}

// The machine close-up also shows the frog on the wall behind it.
void Room18TableView::viewCandyMachineCheck() {
  stage().viewCandyMachineCheck(zoom_mc());
  stage().viewFrogCheck(part(zoom_mc(), "frog_mc"));
}

// The cake's rope_mc obeys the frog's rule: with ribbon01 used and box01 not yet taken, it goes to
// "box".
void Room18TableView::viewCakeCheck() { stage().viewFrogCheck(part(zoom_mc(), "rope_mc")); }

void Room18TableView::viewCandyMachineAllCheck() {
  viewCandyMachineCheck();
  stage().viewRoomAllCheck();
}

void Room18TableView::candy01GetCheck() {
  candyPickSet(1, [this] { viewCandyMachineCheck(); }, true);
}
