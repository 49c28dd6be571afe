// Room 14's door place view.
#include "rooms/room14/Room14DoorView.hpp"

#include "rooms/engine/RoomBody.hpp"

Room14DoorView::Room14DoorView() : PlaceView(Shape::CloseUps) {
  onMain("door_btn", &Room14DoorView::doorOpenCheck);
  onMain("candy5_btn", &Room14DoorView::candy05GetCheck);
  onMain("frog_btn", &Room14DoorView::moveFrogSet);
  onZoom("lamp_btn", &Room14DoorView::moveLampSet);
  onZoom("banner_btn", &Room14DoorView::moveBannerSet);
  onZoom("lamp_set_btn", &Room14DoorView::lampSetCheck);
  onZoom("lamp_fire_btn", &Room14DoorView::lampFireCheck);
  onZoom("pin_btn", &Room14DoorView::itemPinCheck);
}

void Room14DoorView::viewMainPlaceCheck() {
  viewFrogCheck(part(main_mc(), "frog_mc"));
  stage().viewCandyVisibleCheck(part(main_mc(), "candy5_mc"));
}

// The lamp and the banner lie inside the frog's close-up: their prev_btn climbs back one level.
void Room14DoorView::movePrevBtnClick(rt::Event& e) {
  if (zoom_place_code == "lamp" || zoom_place_code == "banner") return moveFrogSet("frog_btn");
  PlaceView::movePrevBtnClick(e);
}

void Room14DoorView::moveFrogSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewFrogCheck(zoom_mc());
}

void Room14DoorView::moveLampSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewLampCheck();
}

void Room14DoorView::moveBannerSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewBannerCheck();
}

// Lamp missing, lamp in, lamp lit with the pin on the banner, pin taken.
void Room14DoorView::viewFrogCheck(rt::DisplayObject* frog) const {
  const RoomBody& b = room();
  std::string label = !b.checkerUsedItem("lamp01")    ? ""
                      : !b.checkerUsedItem("matchbox") ? "lamp"
                      : !b.checkerGetItem("pin01")     ? "pin"
                                                       : "empty";
  RoomStage::viewFrameSet(frog, label);
}

void Room14DoorView::viewLampCheck() {
  const RoomBody& b = room();
  RoomStage::viewFrameSet(zoom_mc(), !b.checkerUsedItem("lamp01")    ? ""
                                     : !b.checkerUsedItem("matchbox") ? "lamp"
                                                                      : "fire");
}

void Room14DoorView::viewBannerCheck() { stage().viewItemVisibleCheck(part(zoom_mc(), "pin_mc"), "pin01"); }

void Room14DoorView::candy05GetCheck() {
  candyPickSet(5, [this] { viewMainPlaceCheck(); }, true);
}

void Room14DoorView::lampSetCheck() {
  itemUseOnceSet("lamp01", [this] { viewLampCheck(); }, false, "se_object01", 5);
}

// The art offers this button on the "lamp" frame only, so the matchbox alone is tested.
void Room14DoorView::lampFireCheck() {
  itemUseOnceSet("matchbox", [this] { viewLampCheck(); }, false, "se_fire01", 6);
}

void Room14DoorView::itemPinCheck() {
  itemPickSet("pin01", [this] { viewBannerCheck(); }, false);
}
