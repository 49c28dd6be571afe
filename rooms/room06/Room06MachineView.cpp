// Room 6's machine view: the template's candy machine, with the hook drawn first.
#include "rooms/room06/Room06MachineView.hpp"

#include "rooms/room06/Room06Stage.hpp"

// Runs the candy machine straight on the main picture, with no close-up between. Redraws go
// through viewCandyMachineCheck, which draws the hook's copy and then the machine; taking candy 5
// uses viewCandyMachineAllCheck, which refreshes the overview as well.
Room06MachineView::Room06MachineView() : PlaceView(Shape::SinglePicture) {
  onMain("coin_btn", [this](rt::DisplayObject&) { machineCoinCheck(); });
  onMain("gacha_btn", [this](rt::DisplayObject&) { machineGachaCheck(); });
  onMain("candy5_btn", [this](rt::DisplayObject&) { candy05GetCheck(); });
}

void Room06MachineView::viewCandyMachineCheck() {
  auto& stage = stageAs<Room06Stage>();
  stage.viewHookCheck(part(main_mc(), "hook_mc"));
  stage.viewCandyMachineCheck(main_mc());
}

void Room06MachineView::viewCandyMachineAllCheck() {
  viewCandyMachineCheck();
  stageAs<Room06Stage>().viewRoomAllCheck();
}

void Room06MachineView::candy05GetCheck() {
  candyPickSet(5, [this] { viewCandyMachineAllCheck(); }, false);
}
