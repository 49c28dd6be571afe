// Room 13's left wall view.
#include "rooms/room13/Room13LeftWallView.hpp"

#include "rooms/engine/StripSelector.hpp"
#include "rooms/engine/names.hpp"

// Handles the left wall's pick-ups and its cabinet, display and frog close-ups. Each move handler
// enters the close-up first and then redraws zoom_mc() from the room's state. The display and the
// frog share frog_item_code and frog_item_array in the body: the arrows move the selection, and
// the frog opens on the frame named by the selected cell. The steps depend on each other, since
// key03 opens the cabinet, the cabinet holds the tablet, and the arrows are set up once the tablet
// is fitted.
Room13LeftWallView::Room13LeftWallView() : PlaceView(Shape::CloseUps) {
  onMain("parts_btn", &Room13LeftWallView::itemPartsCheck);
  onMain("cabinet_btn", &Room13LeftWallView::moveCabinetSet);
  onMain("display_btn", &Room13LeftWallView::moveDisplaySet);
  onMain("frog_btn", &Room13LeftWallView::moveFrogSet);
  onZoom("cabinet_open_btn", &Room13LeftWallView::cabinetOpenCheck);
  onZoom("cabinet_close_btn", &Room13LeftWallView::cabinetCloseCheck);
  onZoom("tablet_btn", &Room13LeftWallView::itemTabletCheck);
  onZoom("tablet_set_btn", &Room13LeftWallView::displayTabletCheck);
  onZoom("tablet_L_btn", &Room13LeftWallView::displayItemMoveCheck);
  onZoom("tablet_R_btn", &Room13LeftWallView::displayItemMoveCheck);
  onZoom("frog_open_btn", &Room13LeftWallView::frogSwitchCheck);
  onZoom("coin_btn", &Room13LeftWallView::itemCoinCheck);
  onZoom("candy1_btn", &Room13LeftWallView::candy01GetCheck);
}

void Room13LeftWallView::viewMainPlaceCheck() {
  viewSofaPartsCheck();
  stage().viewCabinetTabletCheck(part(main_mc(), "tablet_mc"));
  stage().viewDisplayCheck(part(main_mc(), "display_mc"));
}

void Room13LeftWallView::viewSofaPartsCheck() { stage().viewItemVisibleCheck(part(main_mc(), "parts_mc"), "parts04"); }

// The move comes first because the redraw works on the close-up just entered. The cabinet stands
// shut again on each entry, even after it has been unlocked.
void Room13LeftWallView::moveCabinetSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCabinetCloseCheck();
}

void Room13LeftWallView::moveDisplaySet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDisplayCheck();
}

// The frog has no close button: it is shut again on every entry.
void Room13LeftWallView::moveFrogSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewFrogCloseCheck();
}

void Room13LeftWallView::viewCabinetCloseCheck() {
  zoom_mc()->gotoAndStop(1);
  stage().viewCabinetTabletCheck(part(zoom_mc(), "tablet_mc"));
}

void Room13LeftWallView::viewCabinetOpenCheck() {
  containerOpenSet(zoom_mc(), room().checkerGetItem("tablet"), "tablet");
}

// With the tablet fitted, the arrows take taps as wholes and the window shows the strip around the selection.
void Room13LeftWallView::viewDisplayCheck() {
  rt::Clip* display = zoom_mc();
  stage().viewDisplayCheck(display);
  // The stage has just set this label from checkerUsedItem, so without the tablet the arrows and
  // the strip are left alone.
  if (display->currentLabel() != "tablet") return;
  for (const char* name : {"tablet_L_btn", "tablet_R_btn"}) {
    auto* btn = display->childAs<rt::Container>(name);
    if (!btn) continue;
    btn->setHandCursor(true);
    btn->setMouseChildren(false);
  }
  viewDisplayTabletCheck();
}

void Room13LeftWallView::viewDisplayTabletCheck() {
  stripSelectorViewSet(part(zoom_mc(), "display_mc"), "display", body().frog_item_array, body().frog_item_code);
}

void Room13LeftWallView::viewFrogCloseCheck() {
  zoom_mc()->gotoAndStop(1);
  stage().viewDisplayCheck(part(zoom_mc(), "display_mc"));
}

void Room13LeftWallView::viewFrogOpenCheck() { zoom_mc()->gotoAndStop(frogCell()); }

// The text doubles as a frame label for viewFrogOpenCheck, so a new cell text needs a frame of
// that name in the frog's clip. At the start code 6 gives "empty"; code 0 gives "coin" and 16
// "candy". A code outside the strip makes at() throw.
const std::string& Room13LeftWallView::frogCell() const {
  const Room13Body& b = body();
  return b.frog_item_array.at(b.frog_item_code);
}

void Room13LeftWallView::frogTraySet() { body().frog_item_array.at(body().frog_item_code) = "tray"; }

void Room13LeftWallView::itemPartsCheck() {
  itemPickSet("parts04", [this] { viewSofaPartsCheck(); }, false);
}

void Room13LeftWallView::cabinetOpenCheck() {
  itemLockSet("key03", [this] { viewCabinetOpenCheck(); });
}

void Room13LeftWallView::cabinetCloseCheck() {
  viewCabinetCloseCheck();
  soundPlaySet("se_open01");
}

void Room13LeftWallView::itemTabletCheck() {
  itemPickSet("tablet", [this] { viewCabinetOpenCheck(); }, true);
}

// Silent with anything else in hand.
void Room13LeftWallView::displayTabletCheck() {
  itemUseOnceSet("tablet", [this] { viewDisplayCheck(); }, true, "se_object01", 9);
}

// Moving is silent; a press against an end sounds and marks the step of the thing lying there.
void Room13LeftWallView::displayItemMoveCheck(rt::DisplayObject& btn) {
  Room13Body& b = body();
  int cells = static_cast<int>(b.frog_item_array.size());
  StripStep step = stripSelectorStepSet(b.frog_item_code, nameSymbol(btn.name()), cells);
  if (step == StripStep::Moved) return viewDisplayTabletCheck();
  if (step == StripStep::Ignored) return;
  // What is left is a press against an end, so with 17 cells the code is 0 or 16, and anything but
  // 0 counts as the candy's end.
  room().hintStepMarkSet(b.frog_item_code == 0 ? STEP_COIN_END : STEP_CANDY_END);
  soundPlaySet("se_button01");
}

// The button stands only on the shut frog, so this tests nothing.
void Room13LeftWallView::frogSwitchCheck() {
  viewFrogOpenCheck();
  soundPlaySet("se_open02");
}

void Room13LeftWallView::itemCoinCheck() {
  // The cell must become "tray" before the pick, whose redraw opens the frog at the selected
  // cell's text: with cell 0 still "coin" it would go back to the coin's frame. The body keeps the
  // change, so later openings find "tray" too.
  frogTraySet();
  itemPickSet("coin01", [this] { viewFrogOpenCheck(); }, false);
}

void Room13LeftWallView::candy01GetCheck() {
  frogTraySet();
  candyPickSet(1, [this] { viewFrogOpenCheck(); }, false);
}
