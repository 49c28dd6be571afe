// Room 3's left wall view.
#include "rooms/room03/Room03LeftWallView.hpp"

#include "rooms/engine/RoomBody.hpp"

Room03LeftWallView::Room03LeftWallView() : PlaceView(Shape::CloseUps) {
  onMain("string_btn", [this](rt::DisplayObject&) { itemStringCheck(); });
  onMain("candy4_btn", [this](rt::DisplayObject&) { candy04GetCheck(); });
  onMain("card_btn", [this](rt::DisplayObject& b) { moveCardSet(b.name()); });
  onMain("coin_btn", [this](rt::DisplayObject& b) { moveCoinSet(b.name()); });
  // The close-up's coin_btn shares the main picture's name: there it takes the freed coin.
  onZoom("magnet_btn", [this](rt::DisplayObject&) { coinMagnetCheck(); });
  onZoom("coin_btn", [this](rt::DisplayObject&) { itemCoinCheck(); });
}

void Room03LeftWallView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewStringCheck(part(pic, "string_mc"));
  stage().viewFrameCoinCheck(part(pic, "coin_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy4_mc"));
}

void Room03LeftWallView::viewMainPlaceAllCheck() {
  viewMainPlaceCheck();
  stage().viewRoomAllCheck();
}

void Room03LeftWallView::viewFrameCoinCheck() { stage().viewFrameCoinCheck(zoom_mc()); }

void Room03LeftWallView::viewFrameCoinAllCheck() {
  viewFrameCoinCheck();
  stage().viewRoomAllCheck();
}

// The card is only looked at: nothing in it takes a tap.
void Room03LeftWallView::moveCardSet(const std::string& name) { systemZoomPlaceMoveSet(name); }

void Room03LeftWallView::moveCoinSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewFrameCoinCheck();
}

// The scissors cut the lamp string down: they are used up and the string is in the menu at once.
void Room03LeftWallView::itemStringCheck() {
  itemPickWithToolSet("scissors01", "string01", [this] { viewMainPlaceCheck(); }, true, "se_object01");
}

void Room03LeftWallView::candy04GetCheck() {
  candyPickSet(4, [this] { viewMainPlaceCheck(); }, true);
}

void Room03LeftWallView::coinMagnetCheck() {
  itemUseOnceSet("magnet", [this] { viewFrameCoinCheck(); }, true);
}

void Room03LeftWallView::itemCoinCheck() {
  itemPickSet("coin01", [this] { viewFrameCoinCheck(); }, true);
}
