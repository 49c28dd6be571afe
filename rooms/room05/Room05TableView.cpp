// Room 5's table view: the template's candy machine in a close-up, with the pump standing beside it.
#include "rooms/room05/Room05TableView.hpp"

Room05TableView::Room05TableView() : PlaceView(Shape::CloseUps) {
  onMain("candy2_btn", [this](rt::DisplayObject&) { candy02GetCheck(); });
  onMain("machine_btn", [this](rt::DisplayObject& b) { moveMachineSet(b.name()); });
  onMain("table_btn", [this](rt::DisplayObject& b) { moveTableSet(b.name()); });
  onZoom("coin_btn", [this](rt::DisplayObject&) { machineCoinCheck(); });
  onZoom("gacha_btn", [this](rt::DisplayObject&) { machineGachaCheck(); });
  onZoom("candy4_btn", [this](rt::DisplayObject&) { candy04GetCheck(); });
  onZoom("pump_btn", [this](rt::DisplayObject&) { itemPumpCheck(); });
}

void Room05TableView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewFrogCheck(part(pic, "frog_mc"));
  stage().viewShelfCheck(part(pic, "shelf_mc"));
  stage().viewTablePumpCheck(part(pic, "pump_mc"));
  stage().viewCandyMachineCheck(part(pic, "machine_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy2_mc"));
}

void Room05TableView::moveMachineSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCandyMachineCheck();
}

// The table top is a picture only: nothing in it is drawn from the state.
void Room05TableView::moveTableSet(const std::string& name) { systemZoomPlaceMoveSet(name); }

void Room05TableView::viewCandyMachineCheck() {
  rt::Clip* machine = zoom_mc();
  stage().viewCandyMachineCheck(machine);
  stage().viewFrogCheck(part(machine, "frog_mc"));
  stage().viewTablePumpCheck(part(machine, "pump_mc"));
}

void Room05TableView::viewCandyMachineAllCheck() {
  viewCandyMachineCheck();
  stage().viewRoomAllCheck();
}

// Candy 2 lies on this place's picture only.
void Room05TableView::candy02GetCheck() {
  candyPickSet(2, [this] { viewMainPlaceCheck(); }, false);
}

void Room05TableView::candy04GetCheck() {
  candyPickSet(4, [this] { viewCandyMachineAllCheck(); }, false);
}

void Room05TableView::itemPumpCheck() {
  itemPickSet("pump", [this] { viewCandyMachineAllCheck(); }, false);
}
