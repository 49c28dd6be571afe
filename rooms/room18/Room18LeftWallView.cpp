// Room 18's left wall view. The whole main picture follows the frog; the pull ring lives on its frame 1.
#include "rooms/room18/Room18LeftWallView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/RoomBody.hpp"

Room18LeftWallView::Room18LeftWallView() : PlaceView(Shape::CloseUps) {
  escape_sound = "se_ending";
  onMain("shelf_btn", &Room18LeftWallView::systemZoomPlaceMoveSet);
  onMain("cake_btn", &Room18LeftWallView::systemZoomPlaceMoveSet);
  onMain("frog_btn", &Room18LeftWallView::moveFrogSet);
  onMain("door_btn", &Room18LeftWallView::moveDoorSet);
  onZoom("box_btn", &Room18LeftWallView::itemBoxCheck);
  onZoom("frog_bouquet_btn", &Room18LeftWallView::frogBouquetCheck);
  onZoom("candy2_btn", &Room18LeftWallView::candy02GetCheck);
  onZoom("door_btn", &Room18LeftWallView::doorOpenCheck);
}

// Until the ribbon is tied the ring is armed afresh, its rope picture hidden.
void Room18LeftWallView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewFrogCheck(pic);
  if (pic->currentFrame() != 1) return;
  ropePictureSet(false);
  holdHintArmSet(part(pic, "rope_btn"), this, &Room18LeftWallView::ropeBtnPress, &Room18LeftWallView::ropeBtnOut,
                 &Room18LeftWallView::addEventRopeBtnRemoveSet);
}

void Room18LeftWallView::ropePictureSet(bool shown) {
  if (rt::DisplayObject* rope = part(main_mc(), "rope_mc")) rope->setVisible(shown);
}

void Room18LeftWallView::moveFrogSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewFrogCheck();
}

void Room18LeftWallView::moveDoorSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDoorCheck();
}

void Room18LeftWallView::viewFrogCheck() { stage().viewFrogCheck(zoom_mc()); }
void Room18LeftWallView::viewDoorCheck() { stage().viewFrogCheck(part(zoom_mc(), "rope_mc")); }

// The ribbon in hand is tied to the ring (the ring leaves with frame 1); anything else only shows the rope.
void Room18LeftWallView::ropeBtnPress(rt::Event&) {
  if (itemUseOnceSet("ribbon01", [this] { viewMainPlaceCheck(); }, true, "se_object01", 3)) return;
  ropePictureSet(true);
  soundPlaySet("se_open02");
}

void Room18LeftWallView::ropeBtnOut(rt::Event&) { ropePictureSet(false); }
void Room18LeftWallView::addEventRopeBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }

void Room18LeftWallView::itemBoxCheck() {
  itemPickSet("box01", [this] { viewFrogCheck(); }, true);
}

void Room18LeftWallView::frogBouquetCheck() {
  itemUseOnceSet("bouquet01", [this] { viewFrogCheck(); }, true, "se_unlock01");
}

void Room18LeftWallView::candy02GetCheck() {
  candyPickSet(2, [this] { viewFrogCheck(); }, true);
}
