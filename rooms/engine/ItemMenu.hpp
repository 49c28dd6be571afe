// The item menu: five slots of the room's items in fixed places, drawn from the room body; a press
// selects or puts away a held item.
#pragma once
#include "rt/display.hpp"

class RoomBody;

/// One slot of the menu: frames 1 (held) and "used", the highlight `back_mc` and the picture `item_mc`.
class ItemMenuSlot : public rt::Clip {
 public:
  ItemMenuSlot() {
    addFrameScript(1, [this] { stop(); });
  }
  bool use_flag = false;  // the slot holds a held item and may be selected
};

class ItemMenu : public rt::Clip {
 public:
  static constexpr int MENU_MAX = 5;

  ItemMenu();
  void startSystemMenuSet();
  void menuViewSet();
  void menuBtnPressCheck(rt::Event& e);
  void addEventMenuBtnRemoveSet(rt::Event& e);

  RoomBody* root_mc = nullptr;

 private:
  ItemMenuSlot* slotAt(int n) const;
  void slotViewSet(ItemMenuSlot& s, const std::string& name);
  void highlightSet(int n, const char* label) const;
};
