// Room 2's table view: a plain container; every visit starts with all cushions down.
#include "rooms/room02/Room02TableView.hpp"

#include "rooms/engine/RoomBody.hpp"
#include "rooms/engine/names.hpp"

Room02TableView::Room02TableView() : PlaceView(Shape::SinglePicture) {
  for (int n = 1; n <= 3; ++n) {
    std::string cushion = "cushion" + std::to_string(n);
    onMain(cushion + "_up_btn", [this](rt::DisplayObject& b) { cushionUpCheck(b.name()); });
    onMain(cushion + "_down_btn", [this](rt::DisplayObject&) { cushionDownCheck(); });
  }
  onMain("candy2_btn", [this](rt::DisplayObject&) { candy02GetCheck(); });
}

void Room02TableView::viewChairCandyCheck() { containerOpenSet(main_mc(), room().checkerGetCandy(2), "candy"); }

// Only the middle cushion hides anything; the others show their own lifted frame.
void Room02TableView::cushionUpCheck(const std::string& name) {
  std::string cushion = namePrefix(name);
  if (cushion == "cushion2") viewChairCandyCheck();
  else main_mc()->gotoAndStop(cushion);
}

void Room02TableView::cushionDownCheck() { main_mc()->gotoAndStop(1); }

// The overview does not show candy 2, so it is not redrawn.
void Room02TableView::candy02GetCheck() {
  candyPickSet(2, [this] { viewChairCandyCheck(); }, false);
}
