// The item menu's set-up, redraw and selection.
#include "rooms/engine/ItemMenu.hpp"

#include <string>

#include "rooms/engine/RoomBody.hpp"
#include "rooms/engine/names.hpp"
#include "rooms/engine/wiring.hpp"
#include "shell/owner.hpp"

// Frame 1 finds the room body, arms the slots and draws them. Later redraws need only menuViewSet,
// which adds no listeners.
ItemMenu::ItemMenu() {
  addFrameScript(1, [this] {
    root_mc = ownerUp<RoomBody>(this, 1);
    startSystemMenuSet();
    stop();
  });
}

ItemMenuSlot* ItemMenu::slotAt(int n) const { return childAs<ItemMenuSlot>("m" + std::to_string(n) + "_btn"); }

void ItemMenu::startSystemMenuSet() {
  for (int i = 1; i <= MENU_MAX; ++i) {
    ItemMenuSlot* s = require<ItemMenuSlot>("m" + std::to_string(i) + "_btn");
    s->use_flag = false;
    s->setHandCursor(true);
    s->setMouseChildren(false);  // a press always targets the slot itself
    listenUntilRemoved(s, this, {{rt::ev::PRESS, &ItemMenu::menuBtnPressCheck}}, &ItemMenu::addEventMenuBtnRemoveSet);
  }
  menuViewSet();
}

void ItemMenu::addEventMenuBtnRemoveSet(rt::Event& e) { removeListenersSet(e, this); }

void ItemMenu::menuViewSet() {
  if (!root_mc) return;
  // Must come before menu_array is read below.
  root_mc->menuDataCheck();
  for (int i = 1; i <= MENU_MAX; ++i) {
    ItemMenuSlot* s = slotAt(i);
    const auto& names = root_mc->menu_array;
    // Names start at index 1, so slot i needs i + 1 entries. With three entries, slots 1 and 2 are
    // filled and the rest get an empty name, which hides them.
    if (s) slotViewSet(*s, i < static_cast<int>(names.size()) ? names[i] : "");
  }
}

// Hidden until found; the used look from state 2 on; held items are selectable. The highlight stays.
void ItemMenu::slotViewSet(ItemMenuSlot& s, const std::string& name) {
  int state = name.empty() ? 0 : root_mc->itemState(name);
  // Set before the early return, so a slot that gets hidden also stops being selectable.
  s.use_flag = state == 1;
  s.setVisible(state > 0);
  if (state <= 0) return;
  if (state >= 2) s.gotoAndStop("used");
  else s.gotoAndStop(1);
  s.require<rt::Clip>("item_mc")->gotoAndStop(name);
}

void ItemMenu::highlightSet(int n, const char* label) const {
  if (ItemMenuSlot* s = slotAt(n)) s->require<rt::Clip>("back_mc")->gotoAndPlay(label);
}

void ItemMenu::menuBtnPressCheck(rt::Event& e) {
  auto* pressed = dynamic_cast<ItemMenuSlot*>(e.currentTarget);
  // A press on a used slot ends here and leaves the current selection alone.
  if (!pressed || !pressed->use_flag || !root_mc) return;
  int n = nameNumber(pressed->name(), "m");
  // A reference, so the assignments below change the room body's own selection, where 0 means
  // nothing is selected. With 2 held, a press on slot 4 plays "deselect" on 2 and "select" on 4; a
  // second press on 4 sets it back to 0 without the sound.
  int& held = root_mc->use_item_num;
  if (held >= 1 && held <= MENU_MAX) highlightSet(held, "deselect");
  if (held == n) {
    held = 0;
    highlightSet(n, "deselect");
    return;
  }
  held = n;
  highlightSet(n, "select");
  root_mc->soundPlaySet("se_item_menu");
}
