// The cycler lock's buttons on a picture: drawing them from the input, arming them, stepping one.
#pragma once
#include <string>
#include <vector>

#include "rooms/engine/locks.hpp"
#include "rooms/engine/wiring.hpp"
#include "rt/display.hpp"

/// The button `<prefix>n_btn` of a picture (null when absent).
rt::Clip* cyclerButton(const rt::Container& picture, const std::string& prefix, int n);

/// Draws buttons `<prefix>1_btn` .. `<prefix>N_btn` (N = input size) from `input` and arms each:
/// tap -> `click`, leaving -> `remove`; their children take no taps.
template <class T>
void cyclerArmSet(const rt::Container& picture, const std::string& prefix, const std::vector<int>& input,
                  CyclerForm form, T* owner, RoomHandler<T> click, RoomHandler<T> remove) {
  for (int n = 1; n <= static_cast<int>(input.size()); ++n) {
    rt::Clip* btn = cyclerButton(picture, prefix, n);
    if (!btn) continue;
    btn->setHandCursor(true);
    btn->setMouseChildren(false);
    btn->gotoAndStop(cyclerFrame(form, input[n - 1]));
    listenUntilRemoved(btn, owner, {{rt::ev::TAP, click}}, remove);
  }
}

/// The cycle handler's work: the button's number from its name, its next value stored in `input` and
/// shown on the button. Returns the button's number (0 for a name that holds none).
int cyclerStepSet(rt::Clip& btn, const std::string& prefix, std::vector<int>& input, CyclerForm form, int max);
