// Room 10's centre view.
#include "rooms/room10/Room10CenterView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/LitButtons.hpp"
#include "rooms/engine/PressCount.hpp"
#include "rooms/engine/locks.hpp"
#include "rooms/engine/names.hpp"

namespace {
// Opens the centre's four close-ups and turns taps in them into changes of the room's state. Each
// move handler shifts the zoom first and then draws the new close-up from the body through the
// stage. The grid's cells, the shelf's lock and the fallen trees live in the body, while the
// presses on a standing tree are counted in the view and start over when the monitor is opened
// again. Tree handlers get the tapped button and reach the tree as its parent.
rt::Clip* treeOf(const rt::Event& e) {
  return e.currentTarget && e.currentTarget->parent() ? e.currentTarget->parent()->asClip() : nullptr;
}

// With the children deaf to the mouse, a tap on the inner art lands on the button itself, so a
// handler that reads the button's name gets "p4_btn" and not the name of some inner piece.
void wholeButtonSet(rt::DisplayObject* btn) {
  if (!btn) return;
  btn->setHandCursor(true);
  if (auto* c = btn->asContainer()) c->setMouseChildren(false);
}
}  // namespace

Room10CenterView::Room10CenterView() : PlaceView(Shape::CloseUps) {
  onMain("plant_btn", &Room10CenterView::movePlantSet);
  onMain("monitor_btn", &Room10CenterView::moveMonitorSet);
  onMain("device_btn", &Room10CenterView::moveDeviceSet);
  onMain("shelf_btn", &Room10CenterView::moveShelfSet);
  onZoom("plant_set_btn", &Room10CenterView::plantSetCheck);
  // The nine cells share one handler, which tells them apart by the number in their names.
  for (int i = 1; i <= Room10Body::CELL_MAX; ++i)
    onZoom("p" + std::to_string(i) + "_btn", &Room10CenterView::devicePosBtnClick);
  onZoom("ok_btn", &Room10CenterView::deviceOkBtnClick);
  onZoom("shelf_lock_btn", &Room10CenterView::shelfLockCheck);
  onZoom("plant_btn", &Room10CenterView::itemPlantCheck);
}

void Room10CenterView::viewMainPlaceCheck() {
  stage().viewMonitorPlantCheck(part(main_mc(), "plant_mc"));
  stage().viewShelfCheck(part(main_mc(), "shelf_mc"));
}

void Room10CenterView::movePlantSet(const std::string& name) {
  // The zoom must move before the draw, because the draw works on whatever zoom_mc() holds at that
  // moment.
  systemZoomPlaceMoveSet(name);
  viewMonitorPlantCheck();
}

void Room10CenterView::moveMonitorSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewMonitorCheck();
}

void Room10CenterView::moveDeviceSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

void Room10CenterView::moveShelfSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewShelfCheck();
}

void Room10CenterView::viewMonitorPlantCheck() { stage().viewMonitorPlantCheck(zoom_mc()); }
void Room10CenterView::viewShelfCheck() { stage().viewShelfCheck(zoom_mc()); }

// Runs on opening only: standing trees start their count again, fallen ones show their digit.
void Room10CenterView::viewMonitorCheck() {
  rt::Clip* monitor = zoom_mc();
  stage().viewMonitorPlantCheck(monitor);
  // The stage has just chosen the frame, so this label tells whether "plant01" has been used here.
  // Until then no tree is looked up or armed.
  if (monitor->currentLabel() != "plant") return;
  for (int n = 1; n <= Room10Body::TREE_MAX; ++n) {
    auto* tree = monitor->childAs<rt::Clip>("hint" + std::to_string(n) + "_mc");
    if (!tree) continue;
    if (body().monitor_hint_array[n - 1] == 1) tree->gotoAndStop("hint");
    else treeArmSet(*tree, n);
  }
}

void Room10CenterView::treeArmSet(rt::Clip& tree, int n) {
  // The count lives only as long as the opened close-up: three presses, a step away and a return
  // still leave five to go.
  cut_cnt_array[n - 1] = 0;
  tree.gotoAndStop(1);
  holdHintArmSet(tree.child("hint_btn"), this, &Room10CenterView::monitorHintBtnPress,
                 &Room10CenterView::monitorHintBtnOut, &Room10CenterView::addEventHintBtnRemoveSet);
}

// The grid is the shelf's lock: it is live only while the shelf is locked (frame 1).
void Room10CenterView::viewDeviceCheck() {
  rt::Clip* device = zoom_mc();
  // This must come before the frame test below, which reads the frame it sets.
  stage().viewShelfCheck(device);
  if (device->currentFrame() != 1) return;
  wholeButtonSet(part(device, "ok_btn"));
  viewDevicePosBtnCheck();
}

// An off cell is fully transparent yet still takes taps.
void Room10CenterView::viewDevicePosBtnCheck() {
  const Room10Body& b = body();
  for (int i = 1; i <= Room10Body::CELL_MAX; ++i) {
    rt::DisplayObject* cell = part(zoom_mc(), "p" + std::to_string(i) + "_btn");
    if (!cell) continue;
    wholeButtonSet(cell);
    litButtonSet(*cell, b.device_input_array[i - 1] == 1);
  }
}

void Room10CenterView::plantSetCheck() {
  // The callback redraws the plant alone and arms no tree; that happens when moveMonitorSet opens
  // the monitor.
  itemUseOnceSet("plant01", [this] { viewMonitorPlantCheck(); }, true, "se_object01", 6);
}

void Room10CenterView::devicePosBtnClick(rt::DisplayObject& btn) {
  int i = nameNumber(btn.name(), "p");
  // The number becomes an index below, so a name outside 1 to 9 must stop here.
  if (i < 1 || i > Room10Body::CELL_MAX) return;
  int& cell = body().device_input_array[i - 1];
  // With a top value of 1 the cycle is a toggle: tapping "p4_btn" takes device_input_array[3] from
  // 0 to 1, and the next tap takes it back to 0.
  cell = cyclerNext(CyclerForm::A, cell, 1);
  viewDevicePosBtnCheck();
}

// A wrong check keeps the cells as they are.
void Room10CenterView::deviceOkBtnClick() {
  Room10Body& b = body();
  // The answer is judged only here, not on each cell tap. The callback redraws the close-up and
  // then the room, as the overview has its own copy of the shelf.
  lockCheckSet(b.device_pass_array, b.device_input_array, b.device_pass_lock, [this] {
    viewDeviceCheck();
    stage().viewRoomAllCheck();
  });
}

void Room10CenterView::shelfLockCheck() { soundPlaySet("se_lock01"); }

void Room10CenterView::itemPlantCheck() {
  itemPickSet("plant01", [this] { viewShelfCheck(); }, true);
}

void Room10CenterView::monitorHintBtnPress(rt::Event& e) { pressCountPressSet(treeOf(e)); }

// The fifth counted press fells the tree for good; it marks nothing.
void Room10CenterView::monitorHintBtnOut(rt::Event& e) {
  rt::Clip* tree = treeOf(e);
  // A missing tree gives 0, which the range test rejects along with unknown names. For "hint3_mc"
  // n is 3, so its count and its mark both sit at index 2.
  int n = tree ? nameNumber(tree->name(), "hint") : 0;
  if (n < 1 || n > Room10Body::TREE_MAX) return;
  if (pressCountEndSet(tree, cut_cnt_array[n - 1], CUT_MAX) != PressCountResult::Reached) return;
  tree->gotoAndStop("hint");
  // This mark is what lets viewMonitorCheck show the digit on the next opening instead of arming
  // the tree again.
  body().monitor_hint_array[n - 1] = 1;
  soundPlaySet("se_object01");
}

void Room10CenterView::addEventHintBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
