// The press cycler: a cycler lock (form A) whose buttons `<button>N_btn` advance on the press and turn
// separate figures `<figure>N_mc`; a figure shows its value with a held look while its button is down and
// a rest look otherwise ("g3" / "s3"). Button N owns entry N - 1 of the input.
#pragma once
#include <string>
#include <vector>

#include "rooms/engine/wiring.hpp"
#include "rt/display.hpp"

struct PressCyclerLooks {
  std::string button = "m";  // buttons `m1_btn` ...
  std::string figure = "a";  // figures `a1_mc` ...
  std::string rest = "s";    // rest look of value v: "s" + v
  std::string held = "g";    // look while held: "g" + v
};

/// Figure N of `picture` (null when absent).
rt::Clip* pressCyclerFigure(const rt::Container& picture, const PressCyclerLooks& looks, int n);

/// Arms buttons 1 .. input size: hand cursor, no tappable children, press -> `press`, release and
/// roll-out -> `out`, leaving -> `remove`; each figure shows the rest look of its entry. Arming again
/// leaves one registration of each.
template <class T>
void pressCyclerArmSet(const rt::Container& picture, const PressCyclerLooks& looks, const std::vector<int>& input,
                       T* owner, RoomHandler<T> press, RoomHandler<T> out, RoomHandler<T> remove) {
  for (int n = 1; n <= static_cast<int>(input.size()); ++n) {
    auto* btn = picture.childAs<rt::Clip>(looks.button + std::to_string(n) + "_btn");
    if (!btn) continue;
    btn->setHandCursor(true);
    btn->setMouseChildren(false);
    listenUntilRemoved(btn, owner, {{rt::ev::PRESS, press}, {rt::ev::RELEASE, out}, {rt::ev::ROLL_OUT, out}},
                       remove);
    if (rt::Clip* fig = pressCyclerFigure(picture, looks, n)) fig->gotoAndStop(looks.rest + std::to_string(input[n - 1]));
  }
}

/// The press: entry N - 1 takes its next value (0 .. max, wrapping) and figure N shows its held look.
/// Returns N (0 when the button's name holds no number of the input).
int pressCyclerPressSet(const rt::DisplayObject& btn, const PressCyclerLooks& looks, std::vector<int>& input,
                        int max);
/// Release or roll-out: figure N shows the rest look of entry N - 1, whether or not a press came first.
int pressCyclerOutSet(const rt::DisplayObject& btn, const PressCyclerLooks& looks, const std::vector<int>& input);
