// Room 18's centre view. The window judges a sequence only at its sixth press, all or nothing; the
// curtain cells step 1 to 8 and are judged only by the check button.
#include "rooms/room18/Room18CenterView.hpp"

#include "rooms/engine/locks.hpp"
#include "rooms/engine/names.hpp"
#include "rooms/room18/Room18Body.hpp"

// Runs three close-ups: the window, the curtain device and the book. Window presses gather in this
// view's own list and are compared with the body's answer when the list is full. Curtain cells are
// stored in the body as they turn, and the check button compares them. The book goes through the
// keypad and container helpers. After a change the close-up is drawn again, and the window and
// device also refresh the rest of the room.
Room18CenterView::Room18CenterView() : PlaceView(Shape::CloseUps) {
  onMain("window_btn", &Room18CenterView::moveWindowSet);
  onMain("device_btn", &Room18CenterView::moveDeviceSet);
  onMain("book_btn", &Room18CenterView::moveBookSet);
  onZoom("window_lock_btn", &Room18CenterView::windowLockCheck);
  onZoom("L_btn", &Room18CenterView::windowArwBtnClick);
  onZoom("R_btn", &Room18CenterView::windowArwBtnClick);
  onZoom("bouquet_btn", &Room18CenterView::itemBouquetCheck);
  onZoom("device_box_btn", &Room18CenterView::deviceBoxCheck);
  onZoom("box_lock_btn", &Room18CenterView::deviceBoxLockCheck);
  for (int i = 1; i <= 4; ++i) onZoom("c" + std::to_string(i) + "_btn", &Room18CenterView::deviceCurtainBtnClick);
  onZoom("device_ok_btn", &Room18CenterView::deviceOkBtnClick);
  onZoom("coin_btn", &Room18CenterView::itemCoinCheck);
  onZoom("book_input_btn", &Room18CenterView::bookInputViewCheck);
  onZoom("book_open_btn", &Room18CenterView::bookOpenCheck);
  onZoom("book_close_btn", &Room18CenterView::bookCloseCheck);
  onZoom("candy4_btn", &Room18CenterView::candy04GetCheck);
}

void Room18CenterView::viewMainPlaceCheck() {
  stage().viewWindowCheck(part(main_mc(), "window_mc"));
  stage().viewDeviceCheck(part(main_mc(), "device_mc"));
}

// A clip used as a button: a tap anywhere on it reports the button's own name.
void Room18CenterView::wholeButtonSet(rt::DisplayObject* btn) {
  if (!btn) return;
  btn->setHandCursor(true);
  if (auto* c = btn->asContainer()) c->setMouseChildren(false);
}

// Every opening from the main picture starts a fresh sequence.
void Room18CenterView::moveWindowSet(const std::string& name) {
  // Cleared before the redraw, because viewWindowCheck sets the counter from this list; three old
  // presses would show frame 4 instead of 1.
  window_input_array.clear();
  systemZoomPlaceMoveSet(name);
  viewWindowCheck();
}

void Room18CenterView::moveDeviceSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

void Room18CenterView::moveBookSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewBookCloseCheck();
}

void Room18CenterView::viewWindowCheck() {
  rt::Clip* window = zoom_mc();
  stage().viewWindowCheck(window);
  // Off the first frame there are no arrows to prepare and no presses to count.
  if (window->currentFrame() != 1) return;
  wholeButtonSet(part(window, "L_btn"));
  wholeButtonSet(part(window, "R_btn"));
  windowCountSet();
}

void Room18CenterView::windowCountSet() {
  // The counter's frame is the number of presses plus one: an empty list shows frame 1, five
  // presses frame 6. A missing counter is skipped.
  if (auto* count = dynamic_cast<rt::Clip*>(part(zoom_mc(), "count_mc")))
    count->gotoAndStop(static_cast<int>(window_input_array.size()) + 1);
}

void Room18CenterView::viewDeviceCheck() {
  rt::Clip* device = zoom_mc();
  stage().viewDeviceCheck(device);
  // The device close-up has its own small window, which must follow the window's state as well.
  stage().viewWindowCheck(part(device, "window_mc"));
  bool input = device->currentLabel() == "input" && device->currentFrame() != 1;
  if (device->currentFrame() != 1 && !input) return;
  // The cells are prepared only in the input look; on frame 1 the loop is skipped and just the
  // check button is set.
  for (int i = 1; input && i <= 4; ++i) wholeButtonSet(part(device, "c" + std::to_string(i) + "_btn"));
  wholeButtonSet(part(device, "device_ok_btn"));
}

void Room18CenterView::viewBookCloseCheck() { keypadBoxCloseSet(zoom_mc()); }
void Room18CenterView::viewBookOpenCheck() { containerOpenSet(zoom_mc(), room().checkerGetCandy(4), "candy"); }

void Room18CenterView::windowLockCheck() { soundPlaySet("se_lock01"); }

void Room18CenterView::windowArwBtnClick(const std::string& name) {
  Room18Body& b = body();
  // The prefix of L_btn or R_btn is the same letter the answer array uses, so the two lists
  // compare directly.
  window_input_array.push_back(namePrefix(name));
  if (window_input_array.size() < b.window_pass_array.size()) return windowCountSet();
  if (sameJoined(window_input_array, b.window_pass_array)) {
    // Stored before the two redraws, so they run with the window already open.
    b.window_pass_lock = true;
    viewWindowCheck();
    stage().viewRoomAllCheck();
    return soundPlaySet("se_unlock01");
  }
  // The whole list goes, not just its oldest press. After L, L, L, R, L, R fails, a further R
  // counts as press one, although the last six presses would match L, L, R, L, R, R.
  window_input_array.clear();
  windowCountSet();
  soundPlaySet("se_button01");
}

void Room18CenterView::itemBouquetCheck() {
  itemPickSet("bouquet01", [this] { viewWindowCheck(); }, true);
}

void Room18CenterView::deviceBoxCheck() {
  itemUseOnceSet("box01", [this] { viewDeviceCheck(); }, true, "se_object01", 5);
}

void Room18CenterView::deviceBoxLockCheck() { soundPlaySet("se_lock01"); }

// Steps to an even value click; odd ones turn in silence.
void Room18CenterView::deviceCurtainBtnClick(const std::string& name) {
  Room18Body& b = body();
  int i = nameNumber(name, "c");
  if (i < 1 || i > static_cast<int>(b.device_input_array.size())) return;
  // A reference, so the evenness test below sees the new value. From the starting 1, 1, 1, 1 the
  // answer 4, 7, 2, 5 takes 3, 6, 1 and 4 taps.
  int& v = b.device_input_array[i - 1];
  v = cyclerNext(CyclerForm::B, v, DEVICE_MAX);
  viewDeviceCheck();
  stage().viewRoomAllCheck();
  if (v % 2 == 0) soundPlaySet("se_open02");
}

void Room18CenterView::deviceOkBtnClick() {
  Room18Body& b = body();
  // Turning the cells never touches the lock, so even the right values leave the device unsolved
  // until this button is tapped.
  lockCheckSet(b.device_pass_array, b.device_input_array, b.device_pass_lock, [this] {
    viewDeviceCheck();
    stage().viewRoomAllCheck();
  });
}

void Room18CenterView::itemCoinCheck() {
  itemPickSet("coin01", [this] { viewDeviceCheck(); }, true);
}

void Room18CenterView::bookInputViewCheck() { keypadInputViewSet(zoom_mc()); }

void Room18CenterView::bookOpenCheck() {
  viewBookOpenCheck();
  // Played here and not in viewBookOpenCheck, which candy 4's pick-up also uses to redraw the open
  // book.
  soundPlaySet("se_open01");
}

void Room18CenterView::bookCloseCheck() {
  viewBookCloseCheck();
  soundPlaySet("se_book");
}

void Room18CenterView::candy04GetCheck() {
  candyPickSet(4, [this] { viewBookOpenCheck(); }, false);
}

void Room18CenterView::inputKeta4ClearCheck() { keypadBoxClearSet(zoom_mc()); }
