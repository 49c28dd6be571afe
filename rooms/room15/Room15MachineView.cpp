// Room 15's machine view: the template's coin, turn and candy 1.
#include "rooms/room15/Room15MachineView.hpp"

Room15MachineView::Room15MachineView() : PlaceView(Shape::SinglePicture) {
  onMain("coin_btn", &Room15MachineView::machineCoinCheck);
  onMain("gacha_btn", &Room15MachineView::machineGachaCheck);
  onMain("candy1_btn", &Room15MachineView::candy01GetCheck);
}

// The picture frame first, then the machine moves to the frame of its state.
void Room15MachineView::viewMainPlaceCheck() {
  stage().viewBoxFrameCheck(part(main_mc(), "frame_mc"));
  stage().viewCandyMachineCheck(main_mc());
}

void Room15MachineView::viewCandyMachineAllCheck() {
  viewMainPlaceCheck();
  stage().viewRoomAllCheck();
}

void Room15MachineView::candy01GetCheck() {
  candyPickSet(1, [this] { viewCandyMachineAllCheck(); }, false);
}
