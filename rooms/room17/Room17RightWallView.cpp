// Room 17's right wall view.
#include "rooms/room17/Room17RightWallView.hpp"

#include "rooms/engine/RoomBody.hpp"

// Opens the right wall's close-ups and handles the locks, containers and pick-ups in them. The
// item and candy helpers receive a redraw as a callback, so the prop is drawn again from the
// room's marks once something is used or taken. The birdcage, device and key are drawn through the
// stage, the stool and box through the container and keypad helpers. The device has no puzzle
// input here: its open compartment follows the lip dial.
Room17RightWallView::Room17RightWallView() : PlaceView(Shape::CloseUps) {
  onMain("birdcage_btn", &Room17RightWallView::moveBirdcageSet);
  onMain("stool_btn", &Room17RightWallView::moveStoolSet);
  onMain("ceiling_btn", &Room17RightWallView::moveCeilingSet);
  onMain("door_btn", &Room17RightWallView::moveDoorSet);
  onMain("device_btn", &Room17RightWallView::moveDeviceSet);
  onMain("box_btn", &Room17RightWallView::moveBoxSet);
  onZoom("cage_unlock_btn", &Room17RightWallView::cageUnlockCheck);
  onZoom("cage_lock_btn", &Room17RightWallView::cageLockCheck);
  onZoom("cage_open_btn", &Room17RightWallView::cageOpenCheck);
  onZoom("cage_close_btn", &Room17RightWallView::cageCloseCheck);
  onZoom("candy4_btn", &Room17RightWallView::candy04GetCheck);
  onZoom("stool_open_btn", &Room17RightWallView::stoolOpenCheck);
  onZoom("stool_close_btn", &Room17RightWallView::stoolCloseCheck);
  onZoom("candy2_btn", &Room17RightWallView::candy02GetCheck);
  onZoom("key_btn", &Room17RightWallView::itemKeyCheck);
  onZoom("door_btn", &Room17RightWallView::doorOpenCheck);
  onZoom("move_birdcage_btn", &Room17RightWallView::moveBirdcageSet);
  onZoom("device_lock1_btn", &Room17RightWallView::deviceLockCheck);
  onZoom("device_lock2_btn", &Room17RightWallView::deviceLockCheck);
  onZoom("coin_btn", &Room17RightWallView::itemCoinCheck);
  onZoom("candy1_btn", &Room17RightWallView::candy01GetCheck);
  onZoom("box_input_btn", &Room17RightWallView::boxInputViewCheck);
  onZoom("box_open_btn", &Room17RightWallView::boxOpenCheck);
  onZoom("box_close_btn", &Room17RightWallView::boxCloseCheck);
  onZoom("candy3_btn", &Room17RightWallView::candy03GetCheck);
}

void Room17RightWallView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  // This call takes the whole picture because the method finds key_mc itself; the two stage calls
  // below need the prop's own clip.
  viewCeilingKeyCheck(pic);
  stage().viewBirdcageCheck(part(pic, "birdcage_mc"));
  stage().viewDeviceCheck(part(pic, "device_mc"));
}

// Both the main picture's and the door's openers lead to the same close-up, in its closed look.
void Room17RightWallView::moveBirdcageSet() {
  // The name is fixed because the door close-up's opener is called move_birdcage_btn, while the
  // close-up is reached under birdcage_btn.
  systemZoomPlaceMoveSet("birdcage_btn");
  stage().viewBirdcageCheck(zoom_mc());
}

void Room17RightWallView::moveStoolSet(const std::string& name) { systemZoomPlaceMoveSet(name); }

void Room17RightWallView::moveCeilingSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCeilingKeyCheck(zoom_mc());
}

void Room17RightWallView::moveDoorSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  // The door close-up holds its own copies of the birdcage and the device, so both are brought up
  // to date on entry.
  stage().viewBirdcageCheck(part(zoom_mc(), "birdcage_mc"));
  stage().viewDeviceCheck(part(zoom_mc(), "device_mc"));
}

void Room17RightWallView::moveDeviceSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  stage().viewDeviceCheck(zoom_mc());
}

void Room17RightWallView::moveBoxSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewBoxCloseCheck();
}

void Room17RightWallView::viewCeilingKeyCheck(rt::DisplayObject* picture) {
  stage().viewItemVisibleCheck(part(picture, "key_mc"), "key05");
}

void Room17RightWallView::viewBoxCloseCheck() { keypadBoxCloseSet(zoom_mc()); }
void Room17RightWallView::viewBoxOpenCheck() { containerOpenSet(zoom_mc(), room().checkerGetCandy(3), "candy"); }

void Room17RightWallView::cageUnlockCheck() {
  // The birdcage's look depends on key05 being marked as used, so the close-up and the overview
  // are redrawn from the callback.
  itemUnlockSet("key05", [this] {
    stage().viewBirdcageCheck(zoom_mc());
    stage().viewRoomAllCheck();
  }, -1, "se_object01");
}

void Room17RightWallView::cageLockCheck() { soundPlaySet("se_lock01"); }

void Room17RightWallView::cageOpenCheck() {
  // The open looks are set only here, not by the stage, so other copies of the cage stay closed.
  // Candy 4's pick-up calls this method again, which turns OP_candy into OP_empty and leaves the
  // door open.
  RoomStage::viewFrameSet(zoom_mc(), room().checkerGetCandy(4) ? "OP_empty" : "OP_candy");
}

void Room17RightWallView::cageCloseCheck() { stage().viewBirdcageCheck(zoom_mc()); }

void Room17RightWallView::candy04GetCheck() {
  candyPickSet(4, [this] { cageOpenCheck(); }, true);
}

void Room17RightWallView::stoolOpenCheck() { containerOpenSet(zoom_mc(), room().checkerGetCandy(2), "candy"); }
void Room17RightWallView::stoolCloseCheck() { RoomStage::viewFrameSet(zoom_mc(), ""); }

void Room17RightWallView::candy02GetCheck() {
  // Drawing the stool open again after the pick-up reads candy 2's new mark, so the stool stays
  // open without its candy.
  candyPickSet(2, [this] { stoolOpenCheck(); }, false);
}

// The stick is spent reaching the key; the overview does not show the ceiling.
void Room17RightWallView::itemKeyCheck() {
  itemPickWithToolSet("stick01", "key05", [this] { viewCeilingKeyCheck(zoom_mc()); }, false);
}

void Room17RightWallView::deviceLockCheck() { soundPlaySet("se_lock01"); }

void Room17RightWallView::viewDeviceAllCheck() {
  // Serves both compartments, since the stage chooses the look from the dial and the marks. With
  // the dial at 1-3-2-4, taking candy 1 changes the frame from candy to L.
  stage().viewDeviceCheck(zoom_mc());
  stage().viewRoomAllCheck();
}

void Room17RightWallView::itemCoinCheck() {
  itemPickSet("coin01", [this] { viewDeviceAllCheck(); }, false);
}

void Room17RightWallView::candy01GetCheck() {
  candyPickSet(1, [this] { viewDeviceAllCheck(); }, false);
}

void Room17RightWallView::boxInputViewCheck() { keypadInputViewSet(zoom_mc()); }
// No button in the constructor is bound to this; it overrides the base class's hook and hands the
// close-up to the keypad helper.
void Room17RightWallView::inputKeta4ClearCheck() { keypadBoxClearSet(zoom_mc()); }

void Room17RightWallView::boxOpenCheck() {
  viewBoxOpenCheck();
  // The sound stays out of viewBoxOpenCheck because candy 3's pick-up redraws through that method
  // too and would otherwise replay it.
  soundPlaySet("se_open01");
}

void Room17RightWallView::boxCloseCheck() {
  // The closed look is shared with moveBoxSet, which enters the close-up without the sound played
  // here.
  viewBoxCloseCheck();
  soundPlaySet("se_open01");
}

void Room17RightWallView::candy03GetCheck() {
  candyPickSet(3, [this] { viewBoxOpenCheck(); }, false);
}
