// Room 3's door view. The overview shows nothing of this place, so no action here redraws it.
#include "rooms/room03/Room03DoorView.hpp"

#include "rooms/engine/RoomBody.hpp"
#include "rooms/engine/RoomStage.hpp"

Room03DoorView::Room03DoorView() : PlaceView(Shape::CloseUps) {
  onMain("candy2_btn", [this](rt::DisplayObject&) { candy02GetCheck(); });
  onMain("box_btn", [this](rt::DisplayObject& b) { moveBoxSet(b.name()); });
  onMain("machine_btn", [this](rt::DisplayObject& b) { moveMachineSet(b.name()); });
  onMain("door_btn", [this](rt::DisplayObject& b) { moveDoorSet(b.name()); });
  onZoom("box_input_btn", [this](rt::DisplayObject&) { boxInputViewCheck(); });
  onZoom("box_open_btn", [this](rt::DisplayObject&) { boxOpenCheck(); });
  onZoom("box_close_btn", [this](rt::DisplayObject&) { boxCloseCheck(); });
  onZoom("magnet_btn", [this](rt::DisplayObject&) { itemMagnetCheck(); });
  onZoom("coin_btn", [this](rt::DisplayObject&) { machineCoinCheck(); });
  onZoom("gacha_btn", [this](rt::DisplayObject&) { machineGachaCheck(); });
  onZoom("candy1_btn", [this](rt::DisplayObject&) { candy01GetCheck(); });
  onZoom("door_btn", [this](rt::DisplayObject&) { doorOpenCheck(); });
}

void Room03DoorView::viewMainPlaceCheck() {
  viewCandyMachineCheck(part(main_mc(), "machine_mc"));
  stageAs<RoomStage>().viewCandyVisibleCheck(part(main_mc(), "candy2_mc"));
}

void Room03DoorView::moveBoxSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewBoxCheck();
}

void Room03DoorView::moveMachineSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCandyMachineMainCheck();
}

// The door has one closed look: opening its close-up draws nothing.
void Room03DoorView::moveDoorSet(const std::string& name) { systemZoomPlaceMoveSet(name); }

void Room03DoorView::viewBoxCheck() { viewBoxCloseCheck(); }

// The magnet shows through the closed box's window until it is taken.
void Room03DoorView::viewBoxCloseCheck() {
  keypadBoxCloseSet(zoom_mc());
  if (rt::DisplayObject* magnet = part(zoom_mc(), "box_magnet_mc")) magnet->setVisible(!room().checkerGetItem("magnet"));
}

void Room03DoorView::viewBoxOpenCheck() { keypadBoxOpenSet(zoom_mc(), "magnet", "magnet"); }

void Room03DoorView::viewCandyMachineMainCheck() { viewCandyMachineCheck(zoom_mc()); }

// The template's machine rule with candy 1, which only this view's pictures show.
void Room03DoorView::viewCandyMachineCheck(rt::DisplayObject* machine) const {
  stageAs<RoomStage>().viewCandyMachineCheck(machine);
}

void Room03DoorView::viewCandyMachineAllCheck() { viewCandyMachineMainCheck(); }

void Room03DoorView::candy02GetCheck() {
  candyPickSet(2, [this] { viewMainPlaceCheck(); }, false);
}

void Room03DoorView::boxInputViewCheck() { keypadInputViewSet(zoom_mc()); }

// The code accepted: the box turns to "unlock"; nothing is retired and no step is marked.
void Room03DoorView::inputKeta4ClearCheck() {
  viewBoxCloseCheck();
  soundPlaySet("se_unlock01");
}

void Room03DoorView::boxOpenCheck() {
  viewBoxOpenCheck();
  soundPlaySet("se_open01");
}

void Room03DoorView::boxCloseCheck() {
  viewBoxCloseCheck();
  soundPlaySet("se_open01");
}

void Room03DoorView::itemMagnetCheck() {
  itemPickSet("magnet", [this] { viewBoxOpenCheck(); }, false);
}

void Room03DoorView::candy01GetCheck() {
  candyPickSet(1, [this] { viewCandyMachineMainCheck(); }, false);
}
