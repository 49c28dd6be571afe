// Room 10's ceiling view: a single picture.
#include "rooms/room10/Room10CeilingView.hpp"

#include "rooms/engine/RoomBody.hpp"
#include "rooms/engine/RoomStage.hpp"

Room10CeilingView::Room10CeilingView() : PlaceView(Shape::SinglePicture) {
  onMain("candy5_btn", &Room10CeilingView::candy05GetCheck);
}

void Room10CeilingView::viewMainPlaceCheck() {
  auto& stage = stageAs<RoomStage>();
  stage.viewCandyVisibleCheck(part(main_mc(), "candy4_mc"));
  stage.viewCandyVisibleCheck(part(main_mc(), "candy5_mc"));
}

// The umbrella hooks the candy down and is used up; without it in hand nothing happens, silently.
void Room10CeilingView::candy05GetCheck() {
  RoomBody& body = room();
  if (!body.checkerUsingItem("umbrella01")) return;
  body.itemStateSet("umbrella01", 2);
  body.itemUsedSet();
  candyPickSet(5, [this] { viewMainPlaceCheck(); }, true);
}
