// Room 10's left wall view.
#include "rooms/room10/Room10LeftWallView.hpp"

#include "rooms/engine/RoomBody.hpp"

Room10LeftWallView::Room10LeftWallView() : PlaceView(Shape::CloseUps) {
  onMain("door_btn", &Room10LeftWallView::doorOpenCheck);
  onMain("umbrella_btn", &Room10LeftWallView::moveUmbrellaSet);
  onMain("rack_btn", &Room10LeftWallView::moveRackSet);
  onZoom("umbrella_btn", &Room10LeftWallView::itemUmbrellaCheck);
  onZoom("box_input_btn", &Room10LeftWallView::boxInputViewCheck);
  onZoom("box_open_btn", &Room10LeftWallView::boxOpenCheck);
  onZoom("box_close_btn", &Room10LeftWallView::boxCloseCheck);
  onZoom("shovel_btn", &Room10LeftWallView::itemShovelCheck);
  onZoom("candy2_btn", &Room10LeftWallView::candy02GetCheck);
}

void Room10LeftWallView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewUmbrellaCheck(part(pic, "umbrella_mc"));
  stage().viewBoxShovelCheck(part(pic, "shovel_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy2_mc"));
}

void Room10LeftWallView::moveUmbrellaSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewUmbrellaCheck();
}

// Opening the rack always shows the box closed.
void Room10LeftWallView::moveRackSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewBoxCloseCheck();
}

void Room10LeftWallView::viewUmbrellaCheck() { stage().viewUmbrellaCheck(part(zoom_mc(), "umbrella_mc")); }

// The closed box shows the shovel behind its glass, and candy 2 beside it, until each is taken.
void Room10LeftWallView::viewBoxCloseCheck() {
  rt::Clip* box = zoom_mc();
  keypadBoxCloseSet(box);
  stage().viewBoxShovelCheck(part(box, "shovel_mc"));
  stage().viewCandyVisibleCheck(part(box, "candy2_mc"));
}

void Room10LeftWallView::viewBoxOpenCheck() { keypadBoxOpenSet(zoom_mc(), "shovel01", "shovel"); }

void Room10LeftWallView::itemUmbrellaCheck() {
  itemPickSet("umbrella01", [this] { viewUmbrellaCheck(); }, true);
}

void Room10LeftWallView::boxInputViewCheck() { keypadInputViewSet(zoom_mc()); }

// The code retires no item and leaves the overview as it is.
void Room10LeftWallView::inputKeta4ClearCheck() {
  viewBoxCloseCheck();
  soundPlaySet("se_unlock01");
}

void Room10LeftWallView::boxOpenCheck() {
  viewBoxOpenCheck();
  soundPlaySet("se_open01");
}

void Room10LeftWallView::boxCloseCheck() {
  viewBoxCloseCheck();
  soundPlaySet("se_open01");
}

void Room10LeftWallView::itemShovelCheck() {
  itemPickSet("shovel01", [this] { viewBoxOpenCheck(); }, true);
}

// The candy clip is the tapped button's parent.
void Room10LeftWallView::candy02GetCheck(rt::DisplayObject& btn) {
  rt::DisplayObject* candy = btn.parent();
  candyPickSet(2, [this, candy] { stage().viewCandyVisibleCheck(candy); }, true);
}
