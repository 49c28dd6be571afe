// Room 14's left wall view.
#include "rooms/room14/Room14LeftWallView.hpp"

#include "rooms/engine/HoldHint.hpp"
#include "rooms/engine/LockButtons.hpp"
#include "rooms/engine/names.hpp"

// Runs the left wall's three close-ups: the hint device, the balloon and the weather lock. Each
// move handler enters its close-up and then redraws it from the room's state. The device shows a
// figure while a button is held and changes nothing in the body, whereas the lock's marks write
// weather_input_array, which the OK button has checked against weather_pass_array. Changes to the
// balloon or the lock's contents go through the two AllCheck methods, which redraw the close-up
// and the overview together.
Room14LeftWallView::Room14LeftWallView() : PlaceView(Shape::CloseUps) {
  onMain("device_btn", &Room14LeftWallView::moveDeviceSet);
  onMain("balloon_btn", &Room14LeftWallView::moveBalloonSet);
  onMain("weather_btn", &Room14LeftWallView::moveWeatherSet);
  onZoom("balloon_btn", &Room14LeftWallView::balloonPinCheck);
  onZoom("candy2_btn", &Room14LeftWallView::candy02GetCheck);
  for (const char* mark : {"w1_btn", "w2_btn", "w3_btn", "w4_btn"})
    onZoom(mark, &Room14LeftWallView::weatherMarkBtnClick);
  onZoom("ok_btn", &Room14LeftWallView::weatherOkBtnClick);
  onZoom("coin_btn", &Room14LeftWallView::itemCoinCheck);
}

void Room14LeftWallView::viewMainPlaceCheck() {
  stage().viewBalloonCheck(part(main_mc(), "balloon_mc"));
  stage().viewWeatherCheck(part(main_mc(), "weather_mc"));
}

void Room14LeftWallView::moveDeviceSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewDeviceCheck();
}

void Room14LeftWallView::moveBalloonSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewBalloonCheck();
}

void Room14LeftWallView::moveWeatherSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewWeatherCheck();
}

void Room14LeftWallView::viewDeviceCheck() {
  // Nothing is held on entry, so the figure starts hidden.
  if (rt::DisplayObject* hint = hintPicture()) hint->setVisible(false);
  for (int n = 1; n <= HINT_MAX; ++n)
    holdHintArmSet(part(zoom_mc(), "h" + std::to_string(n) + "_btn"), this, &Room14LeftWallView::deviceHintBtnPress,
                   &Room14LeftWallView::deviceHintBtnOut, &Room14LeftWallView::addEventHintBtnRemoveSet);
}

void Room14LeftWallView::viewBalloonCheck() {
  stage().viewBalloonCheck(zoom_mc());
  // The balloon's close-up holds a copy of the weather lock, which has to follow the lock's state
  // too.
  stage().viewWeatherCheck(part(zoom_mc(), "weather_mc"));
}

void Room14LeftWallView::viewBalloonAllCheck() {
  viewBalloonCheck();
  stage().viewRoomAllCheck();
}

// The close-up is the lock itself; its OK button stands only on the closed frame.
void Room14LeftWallView::viewWeatherCheck() {
  rt::Clip* lock = zoom_mc();
  stage().viewWeatherCheck(lock);
  viewWeatherMarkCheck();
  if (lock->currentFrame() != 1) return;
  if (auto* ok = lock->childAs<rt::Clip>("ok_btn")) {
    ok->setHandCursor(true);
    ok->setMouseChildren(false);
  }
}

void Room14LeftWallView::viewWeatherMarkCheck() {
  const std::vector<int>& input = body().weather_input_array;
  for (int n = 1; n <= static_cast<int>(input.size()); ++n) {
    rt::Clip* mark = cyclerButton(*zoom_mc(), "w", n);
    if (!mark) continue;
    mark->setHandCursor(true);
    mark->setMouseChildren(false);
    mark->gotoAndStop(cyclerFrame(CyclerForm::B, input[n - 1]));
  }
}

void Room14LeftWallView::viewWeatherAllCheck() {
  viewWeatherCheck();
  stage().viewRoomAllCheck();
}

void Room14LeftWallView::balloonPinCheck() {
  // The false leaves the overview to viewBalloonAllCheck, which redraws it itself.
  itemUseOnceSet("pin01", [this] { viewBalloonAllCheck(); }, false, "se_balloon");
}

void Room14LeftWallView::candy02GetCheck() {
  candyPickSet(2, [this] { viewBalloonAllCheck(); }, false);
}

// Each tap steps its mark 1..6 and back; silent, and nothing is judged until OK.
void Room14LeftWallView::weatherMarkBtnClick(rt::DisplayObject& mark) {
  Room14Body& b = body();
  if (b.weather_pass_lock) return;
  int n = nameNumber(mark.name(), "w");
  // Marks w1 to w4 stand for cells 0 to 3; a name that gives no such number is dropped before it
  // can index the array.
  if (n < 1 || n > static_cast<int>(b.weather_input_array.size())) return;
  // From {1, 1, 1, 1} the answer {3, 1, 4, 2} takes two taps on w1, none on w2, three on w3 and
  // one on w4.
  b.weather_input_array[n - 1] = cyclerNext(CyclerForm::B, b.weather_input_array[n - 1], WEATHER_MAX);
  viewWeatherMarkCheck();
}

// A wrong check keeps the marks where they are.
void Room14LeftWallView::weatherOkBtnClick() {
  Room14Body& b = body();
  lockCheckSet(b.weather_pass_array, b.weather_input_array, b.weather_pass_lock, [this] { viewWeatherAllCheck(); },
               "se_object01");
}

void Room14LeftWallView::itemCoinCheck() {
  itemPickSet("coin01", [this] { viewWeatherAllCheck(); }, false);
}

void Room14LeftWallView::deviceHintBtnPress(rt::Event& e) {
  const std::vector<int>& figures = body().device_hint_array;
  int n = nameNumber(e.currentTarget->name(), "h");
  rt::DisplayObject* hint = hintPicture();
  if (!hint || n < 1 || n > static_cast<int>(figures.size())) return;
  // Figure f stands on frame f + 1, so 1 to 9 use frames 2 to 10. Holding h1, h3, h6 and h2 shows
  // 7, 9, 8 and 3, the code Room14Body gives to keypadSet, so the two must change together. The
  // frame is set before the picture is shown, so the previous figure does not appear first.
  if (rt::Clip* pic = hint->asClip()) pic->gotoAndStop(figures[n - 1] + 1);
  hint->setVisible(true);
}

void Room14LeftWallView::deviceHintBtnOut(rt::Event&) {
  if (rt::DisplayObject* hint = hintPicture()) hint->setVisible(false);
}

void Room14LeftWallView::addEventHintBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }
