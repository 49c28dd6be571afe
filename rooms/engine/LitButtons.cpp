// Opacity-lit buttons.
#include "rooms/engine/LitButtons.hpp"

// Opacity is the only record of the state, so a button faded to 0.5 counts as unlit, and any other
// change of opacity changes the answer too.
bool litButtonLit(const rt::DisplayObject& btn) { return btn.alpha() >= 1; }

void litButtonSet(rt::DisplayObject& btn, bool lit) { btn.setAlpha(lit ? 1 : 0); }

void litButtonsClearSet(const rt::Container& picture, const std::string& prefix, int n) {
  for (int i = 1; i <= n; ++i) {
    rt::DisplayObject* btn = picture.child(prefix + std::to_string(i) + "_btn");
    if (!btn) continue;
    litButtonSet(*btn, false);
    btn->setHandCursor(true);
    if (auto* c = btn->asContainer()) c->setMouseChildren(false);
  }
}
