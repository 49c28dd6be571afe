// Room 1's machine view: the template's candy machine on a single-picture place.
#include "rooms/room01/Room01MachineView.hpp"

#include "rooms/engine/RoomStage.hpp"

Room01MachineView::Room01MachineView() : PlaceView(Shape::SinglePicture) {
  machine_coin_mark = 11;
  onMain("coin_btn", &Room01MachineView::machineCoinCheck);
  onMain("gacha_btn", &Room01MachineView::machineGachaCheck);
  onMain("candy2_btn", &Room01MachineView::candy02GetCheck);
}

void Room01MachineView::viewMainPlaceCheck() { stageAs<RoomStage>().viewCandyMachineCheck(main_mc()); }

void Room01MachineView::candy02GetCheck() {
  candyPickSet(2, [this] { viewCandyMachineAllCheck(); }, false);
}
