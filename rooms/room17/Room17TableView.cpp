// Room 17's table view.
#include "rooms/room17/Room17TableView.hpp"

// Opens the sofa and dish close-ups, gives out the stick and lets the bottle's water be used on
// the dish. Props are drawn on entry from the item marks.
Room17TableView::Room17TableView() : PlaceView(Shape::CloseUps) {
  onMain("sofa_btn", &Room17TableView::moveSofaSet);
  onMain("dish_btn", &Room17TableView::moveDishSet);
  onZoom("stick_btn", &Room17TableView::itemStickCheck);
  onZoom("water_btn", &Room17TableView::dishWaterCheck);
}

void Room17TableView::viewMainPlaceCheck() { stage().viewDishCheck(part(main_mc(), "dish_mc")); }

void Room17TableView::moveSofaSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  stage().viewStickCheck(part(zoom_mc(), "stick_mc"));
}

void Room17TableView::moveDishSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  stage().viewDishCheck(zoom_mc());
}

void Room17TableView::itemStickCheck() {
  itemPickSet("stick01", [this] { stage().viewStickCheck(part(zoom_mc(), "stick_mc")); }, true);
}

void Room17TableView::dishWaterCheck() {
  // The callback sets the hint frame directly; later entries reach the same frame through
  // viewDishCheck, which tests whether bottle01 was used.
  itemUseOnceSet("bottle01", [this] { RoomStage::viewFrameSet(zoom_mc(), "hint"); }, true, "se_drink01", 1);
}
