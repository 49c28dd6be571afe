// Room 10's right wall view. The soil's actions redraw only the soil close-up: the overview has no soil.
#include "rooms/room10/Room10RightWallView.hpp"

Room10RightWallView::Room10RightWallView() : PlaceView(Shape::CloseUps) {
  onMain("candy4_btn", &Room10RightWallView::candy04GetCheck);
  onMain("chick_btn", &Room10RightWallView::moveChickSet);
  onMain("soil_btn", &Room10RightWallView::moveSoilSet);
  onZoom("shovel_btn", &Room10RightWallView::soilShovelCheck);
  onZoom("coin_btn", &Room10RightWallView::itemCoinCheck);
}

void Room10RightWallView::viewMainPlaceCheck() {
  stage().viewSoilCheck(part(main_mc(), "soil_mc"));
  stage().viewCandyVisibleCheck(part(main_mc(), "candy4_mc"));
}

// The chick's picture is fixed: nothing to draw, nothing to tap.
void Room10RightWallView::moveChickSet(const std::string& name) { systemZoomPlaceMoveSet(name); }

void Room10RightWallView::moveSoilSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewSoilCheck();
}

void Room10RightWallView::viewSoilCheck() { stage().viewSoilCheck(zoom_mc()); }

void Room10RightWallView::candy04GetCheck() {
  candyPickSet(4, [this] { viewMainPlaceCheck(); }, true);
}

// Silent without the shovel in hand; digging marks nothing.
void Room10RightWallView::soilShovelCheck() {
  itemUseOnceSet("shovel01", [this] { viewSoilCheck(); }, false);
}

void Room10RightWallView::itemCoinCheck() {
  itemPickSet("coin01", [this] { viewSoilCheck(); }, false);
}
