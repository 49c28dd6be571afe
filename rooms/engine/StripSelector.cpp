// Rules and drawing of the strip selector.
#include "rooms/engine/StripSelector.hpp"

#include "rooms/engine/RoomStage.hpp"

// Each end is tested before the step, so a code that starts within 0 to cells - 1 stays there:
// with 4 cells, "R" takes 2 to 3, and the next "R" returns AtEnd with code still 3.
StripStep stripSelectorStepSet(int& code, const std::string& way, int cells) {
  if (way == "L") {
    if (code <= 0) return StripStep::AtEnd;
    --code;
    return StripStep::Moved;
  }
  if (way == "R") {
    if (code >= cells - 1) return StripStep::AtEnd;
    ++code;
    return StripStep::Moved;
  }
  return StripStep::Ignored;
}

std::string stripSelectorLabel(const std::vector<std::string>& strip, int i) {
  return i < 0 || i >= static_cast<int>(strip.size()) ? "empty" : strip[i];
}

void stripSelectorViewSet(rt::DisplayObject* display, const std::string& prefix, const std::vector<std::string>& strip,
                          int code) {
  auto* c = display ? display->asContainer() : nullptr;
  if (!c) return;
  const char* sides[] = {"_L_mc", "_C_mc", "_R_mc"};
  // At code 0 the window asks for cells -1, 0 and 1; stripSelectorLabel turns the -1 into "empty".
  for (int i = 0; i < 3; ++i)
    RoomStage::viewFrameSet(c->child(prefix + sides[i]), stripSelectorLabel(strip, code - 1 + i));
}
