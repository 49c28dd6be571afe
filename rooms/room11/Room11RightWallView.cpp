// Room 11's right wall view: the template's door on a main picture and candy machine in a close-up.
#include "rooms/room11/Room11RightWallView.hpp"

#include "rooms/engine/RoomStage.hpp"

// The main picture's buttons open the door or the machine's close-up, where the other buttons work
// the machine and give candy 2. The stage draws both machine pictures.
Room11RightWallView::Room11RightWallView() : PlaceView(Shape::CloseUps) {
  onMain("door_btn", &Room11RightWallView::doorOpenCheck);
  onMain("machine_btn", &Room11RightWallView::moveMachineSet);
  onZoom("coin_btn", &Room11RightWallView::machineCoinCheck);
  onZoom("gacha_btn", &Room11RightWallView::machineGachaCheck);
  onZoom("candy2_btn", &Room11RightWallView::candy02GetCheck);
}

void Room11RightWallView::viewMainPlaceCheck() {
  stageAs<RoomStage>().viewCandyMachineCheck(part(main_mc(), "machine_mc"));
}

void Room11RightWallView::moveMachineSet(const std::string& name) {
  // The close-up must open first, because the redraw that follows draws on zoom_mc().
  systemZoomPlaceMoveSet(name);
  viewCandyMachineCheck();
}

void Room11RightWallView::viewCandyMachineCheck() { stageAs<RoomStage>().viewCandyMachineCheck(zoom_mc()); }

void Room11RightWallView::candy02GetCheck() {
  // Room11Stage's constructor passes the same 2 to RoomStage, so change both together.
  candyPickSet(2, [this] { viewCandyMachineAllCheck(); }, false);
}
