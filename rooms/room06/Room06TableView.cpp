// Room 6's table view: a single picture with candy 4.
#include "rooms/room06/Room06TableView.hpp"

#include "rooms/engine/RoomStage.hpp"

// Wires a single picture without close-ups: the button starts the pick of candy 4, whose callback
// redraws that candy through the stage's shared visibility rule.
Room06TableView::Room06TableView() : PlaceView(Shape::SinglePicture) {
  onMain("candy4_btn", [this](rt::DisplayObject&) { candy04GetCheck(); });
}

void Room06TableView::viewMainPlaceCheck() {
  stageAs<RoomStage>().viewCandyVisibleCheck(part(main_mc(), "candy4_mc"));
}

void Room06TableView::candy04GetCheck() {
  candyPickSet(4, [this] { viewMainPlaceCheck(); }, true);
}
