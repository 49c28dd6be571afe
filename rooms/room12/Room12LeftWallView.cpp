// Room 12's left wall view.
#include "rooms/room12/Room12LeftWallView.hpp"

Room12LeftWallView::Room12LeftWallView() : PlaceView(Shape::CloseUps) {
  onMain("frog_btn", &Room12LeftWallView::moveFrogSet);
  onZoom("screw_btn", &Room12LeftWallView::frogScrewCheck);
  onZoom("switch_btn", &Room12LeftWallView::frogSwitchCheck);
  onZoom("coin_btn", &Room12LeftWallView::itemCoinCheck);
}

void Room12LeftWallView::viewMainPlaceCheck() { stage().viewFrogCheck(part(main_mc(), "frog_mc")); }

void Room12LeftWallView::moveFrogSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewFrogCheck();
}

// The close-up picture is the frog itself.
void Room12LeftWallView::viewFrogCheck() { stage().viewFrogCheck(zoom_mc()); }

void Room12LeftWallView::viewFrogAllCheck() {
  viewFrogCheck();
  stage().viewRoomAllCheck();
}

// Only the screwdriver in hand undoes the screw; anything else, or nothing, is the lock sound.
void Room12LeftWallView::frogScrewCheck() {
  if (!itemUseOnceSet("screwdriver01", [this] { viewFrogAllCheck(); }, false, "se_object01", 5))
    soundPlaySet("se_lock01");
}

// The art shows the switch only while the lid is off, so the press needs no test.
void Room12LeftWallView::frogSwitchCheck() {
  body().frog_switch_flag = true;
  viewFrogAllCheck();
  soundPlaySet("se_fan");
}

void Room12LeftWallView::itemCoinCheck() {
  itemPickSet("coin01", [this] { viewFrogAllCheck(); }, false);
}
