// Room 16's centre view. Open and close only flip the picture; a take-out sets how many dolls stand.
#include "rooms/room16/Room16CenterView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/names.hpp"
#include "rooms/room16/Room16Body.hpp"

// Runs the nesting-doll close-up from one lasting number, the body's dolls_view_number. Button
// names carry the doll number: opening shows frame "op" plus n, closing "d" plus n, and taking out
// doll n + 1 stores the new count. Each redraw lets the stage pick the frame from that count, then
// arms the measuring buttons the count allows. Holding one with the ruler in hand shows its
// reading.
Room16CenterView::Room16CenterView() : PlaceView(Shape::CloseUps) {
  onMain("dolls_btn", &Room16CenterView::moveDollsSet);
  for (int i = 1; i < DOLLS_MAX; ++i) {
    onZoom("open" + std::to_string(i) + "_btn", &Room16CenterView::dollsOpenCheck);
    onZoom("close" + std::to_string(i) + "_btn", &Room16CenterView::dollsCloseCheck);
    onZoom("out" + std::to_string(i + 1) + "_btn", &Room16CenterView::dollsOutCheck);
  }
}

void Room16CenterView::viewMainPlaceCheck() { stage().viewDollsCheck(part(main_mc(), "dolls_mc")); }

void Room16CenterView::moveDollsSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDollsCheck();
}

// With n dolls standing, the first n - 1 can be measured (all four once the last is out).
void Room16CenterView::viewDollsCheck() {
  rt::Clip* dolls = zoom_mc();
  dolls->gotoAndStop(1);
  stage().viewDollsCheck(dolls);
  if (rt::DisplayObject* hint = part(dolls, "hint_mc")) hint->setVisible(false);
  // The count is read back from the frame label: "d3" gives 3 and arms hint1_btn and hint2_btn,
  // "d1" arms none, "d4" arms all four.
  int count = nameNumber(dolls->currentLabel(), "d");
  hintBtnArmSet(count == DOLLS_MAX ? DOLLS_MAX : count - 1);
  if (count == DOLLS_MAX) room().hintStepMarkSet(12);
}

void Room16CenterView::hintBtnArmSet(int count) {
  for (int k = 1; k <= count; ++k)
    holdHintArmSet(part(zoom_mc(), "hint" + std::to_string(k) + "_btn"), this, &Room16CenterView::dollsHintBtnPress,
                   &Room16CenterView::dollsHintBtnOut, &Room16CenterView::addEventHintBtnRemoveSet);
}

void Room16CenterView::dollsOpenCheck(const std::string& name) {
  zoom_mc()->gotoAndStop("op" + std::to_string(nameNumber(name, "open")));
}

void Room16CenterView::dollsCloseCheck(const std::string& name) {
  zoom_mc()->gotoAndStop("d" + std::to_string(nameNumber(name, "close")));
}

void Room16CenterView::dollsOutCheck(const std::string& name) {
  int n = nameNumber(name, "out");
  // Stored before the redraws, since the stage picks the frame for the close-up and the overview
  // from this number.
  bodyAs<Room16Body>().dolls_view_number = n;
  zoom_mc()->gotoAndStop("d" + std::to_string(n));
  viewDollsCheck();
  stage().viewRoomAllCheck();
  soundPlaySet("se_open02");
}

// The reading beside doll k shows only with the ruler in hand.
void Room16CenterView::dollsHintBtnPress(rt::Event& e) {
  rt::DisplayObject* btn = e.currentTarget;
  auto* hint = dynamic_cast<rt::Clip*>(part(btn->parent(), "hint_mc"));
  if (!hint || !room().checkerUsingItem("ruler")) return;
  // hint3_btn selects frame 3, so the reading is chosen before it is shown.
  hint->gotoAndStop(nameNumber(btn->name(), "hint"));
  holdHintItemShowSet(room(), hint, "ruler", 13);
}

void Room16CenterView::dollsHintBtnOut(rt::Event& e) {
  if (rt::DisplayObject* hint = part(e.currentTarget->parent(), "hint_mc")) hint->setVisible(false);
}

void Room16CenterView::addEventHintBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
