// Room 1's sofa view: a plain container, silent.
#include "rooms/room01/Room01SofaView.hpp"

#include "rooms/engine/RoomBody.hpp"
#include "rooms/room01/Room01Stage.hpp"

// Drives the sofa picture by frames: lifting the first cushion shows "up", lifting the second goes
// through viewSofaCandyCheck, and cushionDownCheck returns to frame 1. No lifted state is kept in
// the class, so the picture's current frame is the only record of it.
Room01SofaView::Room01SofaView() : PlaceView(Shape::SinglePicture) {
  onMain("cushion1_up_btn", &Room01SofaView::cushion01UpCheck);
  onMain("cushion2_up_btn", &Room01SofaView::cushion02UpCheck);
  onMain("cushion_down_btn", &Room01SofaView::cushionDownCheck);
  onMain("candy3_btn", &Room01SofaView::candy03GetCheck);
}


void Room01SofaView::viewSofaCheck() {
  stage().viewCandyVisibleCheck(part(main_mc(), "candy4_mc"));
  stage().viewDeviceCheck(part(main_mc(), "device_mc"));
}

// Asks the body about candy 3 on each call, so the lift and the redraw after the pick share one
// rule.
void Room01SofaView::viewSofaCandyCheck() { containerOpenSet(main_mc(), room().checkerGetCandy(3), "candy"); }

void Room01SofaView::cushion01UpCheck() { main_mc()->gotoAndStop("up"); }
void Room01SofaView::cushion02UpCheck() { viewSofaCandyCheck(); }
void Room01SofaView::cushionDownCheck() { main_mc()->gotoAndStop(1); }

// The overview does not show candy 3, so it is not redrawn.
void Room01SofaView::candy03GetCheck() {
  candyPickSet(3, [this] { viewSofaCandyCheck(); }, false);
}
