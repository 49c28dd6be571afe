// Room 9's door view: the template's door on a single-picture place.
#include "rooms/room09/Room09DoorView.hpp"

Room09DoorView::Room09DoorView() : PlaceView(Shape::SinglePicture) {
  onMain("door_btn", &Room09DoorView::doorOpenCheck);
  onMain("candy4_btn", &Room09DoorView::candy04GetCheck);
}

void Room09DoorView::viewMainPlaceCheck() { stage().viewCandyVisibleCheck(part(main_mc(), "candy4_mc")); }

void Room09DoorView::candy04GetCheck() {
  candyPickSet(4, [this] { viewMainPlaceCheck(); }, true);
}
