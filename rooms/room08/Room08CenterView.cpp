// Room 8's centre view.
#include "rooms/room08/Room08CenterView.hpp"

#include "rooms/engine/RoomBody.hpp"

// Leads from the main picture to two close-ups, the door with its frog and the wall box. The box
// goes in stages: the keypad takes the code, inputKeta4ClearCheck reacts when it is accepted, and
// the open button then draws the inside, where the handle can be picked.
Room08CenterView::Room08CenterView() : PlaceView(Shape::CloseUps) {
  onMain("candy3_btn", &Room08CenterView::candy03GetCheck);
  onMain("door_btn", &Room08CenterView::moveDoorSet);
  onMain("wall_btn", &Room08CenterView::moveWallSet);
  onZoom("door_btn", &Room08CenterView::doorOpenCheck);
  onZoom("wall_input_btn", &Room08CenterView::wallInputViewCheck);
  onZoom("wall_open_btn", &Room08CenterView::wallOpenCheck);
  onZoom("wall_close_btn", &Room08CenterView::wallCloseCheck);
  onZoom("handle_btn", &Room08CenterView::itemHandleCheck);
}

void Room08CenterView::viewMainPlaceCheck() { stage().viewCandyVisibleCheck(part(main_mc(), "candy3_mc")); }

void Room08CenterView::moveDoorSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDoorCheck();
}

// Each entry draws the box closed, even if it was left open on the last visit.
void Room08CenterView::moveWallSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewWallCloseCheck();
}

// The frog is one part of this close-up, so the rule gets frog_mc and not the whole clip.
void Room08CenterView::viewDoorCheck() { stage().viewFrogCheck(part(zoom_mc(), "frog_mc")); }
void Room08CenterView::viewWallCloseCheck() { keypadBoxCloseSet(zoom_mc()); }
void Room08CenterView::viewWallOpenCheck() { keypadBoxOpenSet(zoom_mc(), "handle01", "handle"); }

void Room08CenterView::candy03GetCheck() {
  candyPickSet(3, [this] { viewMainPlaceCheck(); }, true);
}

void Room08CenterView::wallInputViewCheck() { keypadInputViewSet(zoom_mc()); }

// The accepted code only unlocks the box: it retires nothing and marks nothing.
void Room08CenterView::inputKeta4ClearCheck() { keypadBoxClearSet(zoom_mc()); }

// Opening and closing change only the drawing and play a sound; neither touches the body's fields
// here.
void Room08CenterView::wallOpenCheck() {
  viewWallOpenCheck();
  soundPlaySet("se_open01");
}

void Room08CenterView::wallCloseCheck() {
  viewWallCloseCheck();
  soundPlaySet("se_open01");
}

// The overview does not show the box, so it is not redrawn.
void Room08CenterView::itemHandleCheck() {
  itemPickSet("handle01", [this] { viewWallOpenCheck(); }, false);
}
