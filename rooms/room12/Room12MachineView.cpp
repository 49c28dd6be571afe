// Room 12's machine view: the template's candy machine on a single-picture place.
#include "rooms/room12/Room12MachineView.hpp"

Room12MachineView::Room12MachineView() : PlaceView(Shape::SinglePicture) {
  onMain("coin_btn", &Room12MachineView::machineCoinCheck);
  onMain("gacha_btn", &Room12MachineView::machineGachaCheck);
  onMain("candy4_btn", &Room12MachineView::candy04GetCheck);
}

// The frog first, so the machine picture shows the left wall's frog as it stands now.
void Room12MachineView::viewMainPlaceCheck() {
  stage().viewFrogCheck(part(main_mc(), "frog_mc"));
  stage().viewCandyMachineCheck(main_mc());
}

// Every redraw of the machine (coin in, turn ended, candy taken) goes through the whole picture.
void Room12MachineView::viewCandyMachineAllCheck() {
  viewMainPlaceCheck();
  stage().viewRoomAllCheck();
}

void Room12MachineView::candy04GetCheck() {
  candyPickSet(4, [this] { viewCandyMachineAllCheck(); }, false);
}
