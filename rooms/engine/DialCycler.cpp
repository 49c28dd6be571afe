// The dial cycler's rest and step.
#include "rooms/engine/DialCycler.hpp"

#include "rooms/engine/names.hpp"

rt::Clip* dialCyclerDial(const rt::Container& picture, const DialCyclerLooks& looks, int n) {
  return picture.childAs<rt::Clip>(looks.dial + std::to_string(n) + "_mc");
}

void dialCyclerRestSet(const rt::Container& picture, const DialCyclerLooks& looks, const std::vector<int>& input) {
  for (int n = 1; n <= static_cast<int>(input.size()); ++n)
    if (rt::Clip* dial = dialCyclerDial(picture, looks, n)) dial->gotoAndStop(looks.rest + std::to_string(input[n - 1]));
}

// With the default looks, a tap on `a2_btn` steps input[1], and if the new value is 3, `a2_mc`
// plays from "g3". The input is stepped before the dial is looked up, so a missing dial does not
// hold the value back.
int dialCyclerStepSet(const rt::DisplayObject& btn, const DialCyclerLooks& looks, std::vector<int>& input) {
  int n = nameNumber(btn.name(), looks.button);
  if (n < 1 || n > static_cast<int>(input.size())) return 0;
  input[n - 1] = cyclerNext(looks.form, input[n - 1], looks.max);
  const rt::Container* picture = btn.parent();
  if (rt::Clip* dial = picture ? dialCyclerDial(*picture, looks, n) : nullptr)
    dial->gotoAndPlay(looks.turn + std::to_string(input[n - 1]));
  return n;
}
