// The press cycler's press and release.
#include "rooms/engine/PressCycler.hpp"

#include "rooms/engine/locks.hpp"
#include "rooms/engine/names.hpp"

namespace {
// The button's number when it names an entry of the input, else 0.
int buttonNumber(const rt::DisplayObject& btn, const PressCyclerLooks& looks, size_t inputSize) {
  int n = nameNumber(btn.name(), looks.button);
  // With three entries, button 3 passes and button 4 gives 0, so callers that leave on 0 can index
  // n - 1 directly.
  return n >= 1 && n <= static_cast<int>(inputSize) ? n : 0;
}

// The figure is looked up beside the button, in the button's parent. A missing parent or figure
// only skips the look; the input is not touched here.
void figureLookSet(const rt::DisplayObject& btn, const PressCyclerLooks& looks, int n, const std::string& look) {
  const rt::Container* picture = btn.parent();
  if (rt::Clip* fig = picture ? pressCyclerFigure(*picture, looks, n) : nullptr) fig->gotoAndStop(look);
}
}  // namespace

rt::Clip* pressCyclerFigure(const rt::Container& picture, const PressCyclerLooks& looks, int n) {
  return picture.childAs<rt::Clip>(looks.figure + std::to_string(n) + "_mc");
}

int pressCyclerPressSet(const rt::DisplayObject& btn, const PressCyclerLooks& looks, std::vector<int>& input,
                        int max) {
  int n = buttonNumber(btn, looks, input.size());
  if (n == 0) return 0;
  // The entry advances before the look is built: with max 3 and the default looks, an entry of 3
  // wraps to 0 and the figure shows "g0".
  input[n - 1] = cyclerNext(CyclerForm::A, input[n - 1], max);
  figureLookSet(btn, looks, n, looks.held + std::to_string(input[n - 1]));
  return n;
}

int pressCyclerOutSet(const rt::DisplayObject& btn, const PressCyclerLooks& looks, const std::vector<int>& input) {
  int n = buttonNumber(btn, looks, input.size());
  if (n == 0) return 0;
  figureLookSet(btn, looks, n, looks.rest + std::to_string(input[n - 1]));
  return n;
}
