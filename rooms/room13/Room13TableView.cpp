// Room 13's table view: the template's candy machine in a close-up.
#include "rooms/room13/Room13TableView.hpp"

// Redraws the table picture and the candy machine's close-up and takes candies 4 and 5 from them.
// The coin and gacha buttons are bound to handlers inherited through PlaceView. The device and
// candy 2 also appear here, so both pictures refresh them by the same stage rules as the right
// wall.
Room13TableView::Room13TableView() : PlaceView(Shape::CloseUps) {
  onMain("candy4_btn", &Room13TableView::candy04GetCheck);
  onMain("machine_btn", &Room13TableView::moveMachineSet);
  onZoom("coin_btn", &Room13TableView::machineCoinCheck);
  onZoom("gacha_btn", &Room13TableView::machineGachaCheck);
  onZoom("candy5_btn", &Room13TableView::candy05GetCheck);
}

void Room13TableView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewDeviceCheck(part(pic, "device_mc"));
  stage().viewCandyMachineCheck(part(pic, "machine_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy2_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy4_mc"));
}

void Room13TableView::moveMachineSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCandyMachineCheck();
}

void Room13TableView::viewCandyMachineCheck() {
  rt::Clip* machine = zoom_mc();
  stage().viewCandyMachineCheck(machine);
  stage().viewDeviceCheck(part(machine, "device_mc"));
  stage().viewCandyVisibleCheck(part(machine, "candy2_mc"));
}

void Room13TableView::viewCandyMachineAllCheck() {
  viewCandyMachineCheck();
  // The overview has its own copy of the machine, so it is redrawn along with the close-up.
  stage().viewRoomAllCheck();
}

void Room13TableView::candy04GetCheck() {
  candyPickSet(4, [this] { viewMainPlaceCheck(); }, true);
}

void Room13TableView::candy05GetCheck() {
  candyPickSet(5, [this] { viewCandyMachineCheck(); }, true);
}
