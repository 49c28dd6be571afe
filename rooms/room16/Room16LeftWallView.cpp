// Room 16's left wall view.
#include "rooms/room16/Room16LeftWallView.hpp"

#include "rooms/engine/RoomBody.hpp"

// Handles the door, the keypad box and the apple wagon. Entering a close-up moves there first and
// then draws its closed picture, because the drawing methods work on the current zoom_mc(). The
// open and closed pictures are not remembered, so each entry starts closed. What lies inside is
// drawn from the body's candy and item states, and a successful pick redraws it through the
// callback given to the pick helper.
Room16LeftWallView::Room16LeftWallView() : PlaceView(Shape::CloseUps) {
  onMain("door_btn", &Room16LeftWallView::doorOpenCheck);
  onMain("box_btn", &Room16LeftWallView::moveBoxSet);
  onMain("wagon_btn", &Room16LeftWallView::moveWagonSet);
  onZoom("box_input_btn", &Room16LeftWallView::boxInputViewCheck);
  onZoom("box_open_btn", &Room16LeftWallView::boxOpenCheck);
  onZoom("box_close_btn", &Room16LeftWallView::boxCloseCheck);
  onZoom("candy1_btn", &Room16LeftWallView::candy01GetCheck);
  onZoom("cup_btn", &Room16LeftWallView::itemCupCheck);
  onZoom("apple_up_btn", &Room16LeftWallView::appleUpCheck);
  onZoom("apple_down_btn", &Room16LeftWallView::appleDownCheck);
  onZoom("candy5_btn", &Room16LeftWallView::candy05GetCheck);
}

void Room16LeftWallView::viewMainPlaceCheck() {
  stage().viewCupCheck(part(main_mc(), "cup_mc"));
  stage().viewCandyVisibleCheck(part(main_mc(), "candy1_mc"));
}

void Room16LeftWallView::moveBoxSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewBoxCloseCheck();
}

void Room16LeftWallView::moveWagonSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewWagonCloseCheck();
}

// The box's window shows the candy inside until it is taken.
void Room16LeftWallView::viewBoxCloseCheck() {
  keypadBoxCloseSet(zoom_mc());
  stage().viewCandyVisibleCheck(part(zoom_mc(), "candy1_mc"));
}

void Room16LeftWallView::viewBoxOpenCheck() { containerOpenSet(zoom_mc(), room().checkerGetCandy(1), "candy"); }

// Frame 1 is the apple-down picture; the cup and candy 5 are then shown or hidden in it by whether
// they have been taken.
void Room16LeftWallView::viewWagonCloseCheck() {
  zoom_mc()->gotoAndStop(1);
  stage().viewCupCheck(part(zoom_mc(), "cup_mc"));
  stage().viewCandyVisibleCheck(part(zoom_mc(), "candy5_mc"));
}

void Room16LeftWallView::viewWagonOpenCheck() { containerOpenSet(zoom_mc(), room().checkerGetCandy(5), "candy"); }

void Room16LeftWallView::boxInputViewCheck() { keypadInputViewSet(zoom_mc()); }

// The code was read with the ruler: a found ruler is retired and the hand emptied, whatever it held.
void Room16LeftWallView::inputKeta4ClearCheck() {
  if (room().checkerGetItem("ruler")) {
    room().itemStateSet("ruler", 2);
    room().itemUsedSet();
  }
  // Solving the code leaves the box on its closed picture; opening it is a separate tap, handled
  // by boxOpenCheck.
  viewBoxCloseCheck();
  soundPlaySet("se_unlock01");
}

void Room16LeftWallView::boxOpenCheck() {
  viewBoxOpenCheck();
  soundPlaySet("se_open01");
}

void Room16LeftWallView::boxCloseCheck() {
  viewBoxCloseCheck();
  soundPlaySet("se_open01");
}

// The callback redraws the open box, now without its candy. Candy 1 also has a copy on the
// overview, which candy 5 has not.
void Room16LeftWallView::candy01GetCheck() {
  candyPickSet(1, [this] { viewBoxOpenCheck(); }, true);
}

// The button sits inside the cup's clip, so its parent is the very copy the callback must refresh.
void Room16LeftWallView::itemCupCheck(rt::DisplayObject& btn) {
  rt::DisplayObject* cup = btn.parent();
  itemPickSet("cup01", [this, cup] { stage().viewCupCheck(cup); }, true);
}

void Room16LeftWallView::appleUpCheck() { viewWagonOpenCheck(); }
void Room16LeftWallView::appleDownCheck() { viewWagonCloseCheck(); }

void Room16LeftWallView::candy05GetCheck() {
  candyPickSet(5, [this] { viewWagonOpenCheck(); }, false);
}
