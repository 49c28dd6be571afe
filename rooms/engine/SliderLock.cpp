// Rules and drawing of the three-position slider lock.
#include "rooms/engine/SliderLock.hpp"

#include "rooms/engine/RoomStage.hpp"
#include "rooms/engine/names.hpp"

std::string sliderNext(const std::string& pos, const std::string& side) {
  // An unknown side leaves the position alone, so the input never takes on a value that
  // sliderViewSet would show as a strange label.
  if (side != "L" && side != "R") return pos;
  return pos == "C" ? side : "C";
}

int sliderStepSet(const rt::DisplayObject& btn, const std::string& prefix, std::vector<std::string>& input) {
  int n = btn.parent() ? nameNumber(btn.parent()->name(), prefix) : 0;
  std::string side = nameSymbol(btn.name());
  // The number is checked before it indexes: with three entries, 1 to 3 reach entries 0 to 2,
  // while a button without a parent counts as 0 and changes nothing.
  if (n < 1 || n > static_cast<int>(input.size()) || (side != "L" && side != "R")) return 0;
  input[n - 1] = sliderNext(input[n - 1], side);
  return n;
}

void sliderViewSet(rt::DisplayObject* display, const std::string& prefix, const std::vector<std::string>& input) {
  auto* c = display ? display->asContainer() : nullptr;
  if (!c) return;
  for (size_t i = 0; i < input.size(); ++i)
    RoomStage::viewFrameSet(c->child(prefix + std::to_string(i + 1) + "_mc"), input[i]);
}
