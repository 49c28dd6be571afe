// Room 2's ceiling view.
#include "rooms/room02/Room02CeilingView.hpp"

#include "rooms/engine/RoomBody.hpp"

Room02CeilingView::Room02CeilingView() : PlaceView(Shape::SinglePicture) {
  onMain("candy1_btn", [this](rt::DisplayObject&) { candy01GetCheck(); });
}

void Room02CeilingView::viewCeilingCheck() { stage().viewCandyVisibleCheck(part(main_mc(), "candy1_mc")); }

// One tap with the cue in hand uses it up and brings the candy down; without it nothing happens.
void Room02CeilingView::candy01GetCheck() {
  itemUseOnceSet("cue", [this] {
    room().candyGetSet(1);
    viewCeilingCheck();
  }, true, "");
}
