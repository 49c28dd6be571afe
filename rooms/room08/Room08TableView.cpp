// Room 8's table view. The cushion and the jar's open view are frame flips, silent and without state.
#include "rooms/room08/Room08TableView.hpp"

#include "rooms/engine/RoomBody.hpp"

// Turns taps on the table and in the jar's close-up into pick-ups, item use and frame changes. The
// constructor ties button names to handlers, one set for the main picture and one for the
// close-up. Handlers that take or use something pass along a redraw, which reads the room's state
// again. Whether the cushion or the jar stands open is kept only in the frame on show, so each
// redraw has to suit the picture its button was pressed in.
Room08TableView::Room08TableView() : PlaceView(Shape::CloseUps) {
  onMain("cushion_up_btn", &Room08TableView::cushionUpCheck);
  onMain("cushion_down_btn", &Room08TableView::cushionDownCheck);
  onMain("candy1_btn", &Room08TableView::candy01GetCheck);
  onMain("jar_btn", &Room08TableView::moveJarSet);
  onZoom("jar_handle_btn", &Room08TableView::jarHandleCheck);
  onZoom("jar_open_btn", &Room08TableView::jarOpenCheck);
  onZoom("jar_close_btn", &Room08TableView::jarCloseCheck);
  onZoom("candy2_btn", &Room08TableView::candy02GetCheck);
  onZoom("candy5_btn", &Room08TableView::candy05GetCheck);
}

void Room08TableView::viewMainPlaceCheck() {
  stage().viewJarCheck(part(main_mc(), "jar_mc"));
  stage().viewCandyVisibleCheck(part(main_mc(), "candy5_mc"));
}

// The close-up always opens on the closed jar.
void Room08TableView::moveJarSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewJarCloseCheck();
}

void Room08TableView::viewJarCloseCheck() {
  // The close-up itself is the jar clip here, so this sets its frame and candy 2 together; candy 5
  // is not covered by that call and needs its own.
  stage().viewJarCheck(zoom_mc());
  stage().viewCandyVisibleCheck(part(zoom_mc(), "candy5_mc"));
}

void Room08TableView::viewJarOpenCheck() { containerOpenSet(zoom_mc(), room().checkerGetCandy(2), "candy"); }

void Room08TableView::cushionUpCheck() { containerOpenSet(main_mc(), room().checkerGetCandy(1), "candy"); }
void Room08TableView::cushionDownCheck() { main_mc()->gotoAndStop(1); }

// The overview does not show candy 1, so it is not redrawn.
void Room08TableView::candy01GetCheck() {
  candyPickSet(1, [this] { main_mc()->gotoAndStop("empty"); }, false);
}

void Room08TableView::jarHandleCheck() {
  itemUseOnceSet("handle01", [this] { viewJarCloseCheck(); }, true, "se_object01");
}

void Room08TableView::jarOpenCheck() { viewJarOpenCheck(); }
void Room08TableView::jarCloseCheck() { viewJarCloseCheck(); }

void Room08TableView::candy02GetCheck() {
  // Redraws the open view, as viewJarCloseCheck would shut the jar on the player.
  candyPickSet(2, [this] { viewJarOpenCheck(); }, true);
}

void Room08TableView::candy05GetCheck(rt::DisplayObject& btn) {
  // The redraw touches only the clip that holds the pressed button, so the jar's frame stays as it
  // is.
  rt::DisplayObject* holder = btn.parent();
  candyPickSet(5, [this, holder] { stage().viewCandyVisibleCheck(holder); }, true);
}
