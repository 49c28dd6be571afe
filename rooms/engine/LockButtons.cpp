// Cycler lock buttons.
#include "rooms/engine/LockButtons.hpp"

#include "rooms/engine/names.hpp"

rt::Clip* cyclerButton(const rt::Container& picture, const std::string& prefix, int n) {
  return picture.childAs<rt::Clip>(prefix + std::to_string(n) + "_btn");
}

// With prefix "a", `a2_btn` steps input[1] and shows the frame for its new value. A number outside
// the input returns 0 and changes nothing.
int cyclerStepSet(rt::Clip& btn, const std::string& prefix, std::vector<int>& input, CyclerForm form, int max) {
  int n = nameNumber(btn.name(), prefix);
  if (n < 1 || n > static_cast<int>(input.size())) return 0;
  input[n - 1] = cyclerNext(form, input[n - 1], max);
  btn.gotoAndStop(cyclerFrame(form, input[n - 1]));
  return n;
}
