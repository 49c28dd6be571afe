// Registration of the room engine's clip classes, each with what it reads of its art.
#include "rooms/engine/register.hpp"

#include "rooms/engine/BeforePlayPanel.hpp"
#include "rooms/engine/CandyPanel.hpp"
#include "rooms/engine/DigitKeypad.hpp"
#include "rooms/engine/ItemMenu.hpp"
#include "rooms/engine/PropClips.hpp"

namespace {
// Builds the art contracts of the engine's clip classes and registers each class under its name
// together with its contract. Counted instance names and frame figures come from the classes' own
// constants, so changing a constant changes what is asked of the art. The contract functions at
// the end are for the rooms' own views and stages, which register themselves elsewhere.
std::vector<std::string> numbered(const std::string& prefix, int n, const std::string& suffix) {
  std::vector<std::string> v;
  // Counting starts at 1 and includes n: prefix "c", n 2 and suffix "_mc" give c1_mc and c2_mc; n
  // 0 gives an empty list.
  for (int i = 1; i <= n; ++i) v.push_back(prefix + std::to_string(i) + suffix);
  return v;
}

rt::ArtContract candyPanelContract() {
  rt::ArtContract c{{"making", "empty"}, numbered("c", CandyPanel::CANDY_MAX, "_mc"), {}, CandyPanel::KEY_FRAME + 1};
  // The key's button has no number, so it is added after the generated names.
  c.instances.push_back("candy_key_btn");
  return c;
}

rt::ArtContract keypadContract() {
  rt::ArtContract c{{}, numbered("n", DigitKeypad::INPUT_MAX, "_btn"), {}, 0};
  c.instances.insert(c.instances.end(), {"ok_btn", "close_btn"});
  return c;
}
}  // namespace

void registerRoomEngineClasses(rt::ClassRegistry& reg) {
  addRoomClass<ItemMenu>(reg, "ItemMenu", {{}, numbered("m", ItemMenu::MENU_MAX, "_btn"), {}, 0});
  addRoomClass<ItemMenuSlot>(reg, "ItemMenuSlot", {{"used"}, {"back_mc", "item_mc"}, {}, 2});
  addRoomClass<CandyPanel>(reg, "CandyPanel", candyPanelContract());
  addRoomClass<CandyGet>(reg, "CandyGet", {{}, {}, {}, CandyGet::LAST_FRAME});
  addRoomClass<DigitKeypad>(reg, "DigitKeypad", keypadContract());
  addRoomClass<BeforePlayPanel>(reg, "BeforePlayPanel", {{"empty"}, {"start_btn"}, {}, 2});
  // With no contract passed, addRoomClass uses its empty default.
  addRoomClass<HotspotButton>(reg, "HotspotButton");
  addRoomClass<EscapeClip>(reg, "EscapeClip", {{"escape"}, {"door_btn"}, {"door_btn"}, EscapeClip::ENDING_FRAME});
  addRoomClass<GachaClip>(reg, "GachaClip",
                          {{"coin", "gacha", "candy", "empty"}, {"coin_btn", "gacha_btn"}, {"coin_btn"},
                           GachaClip::FINISH_FRAME + 1});
}

rt::ArtContract closeUpViewContract(const std::vector<std::string>& closeUps) {
  rt::ArtContract c{{"main"}, {"main_mc", "zoom_mc", "prev_btn", "back_btn"}, {"back_btn"}, 3};
  // The close-up labels join "main": a view with the close-ups "vase" and "shelf" gets main, vase,
  // shelf.
  c.labels.insert(c.labels.end(), closeUps.begin(), closeUps.end());
  return c;
}

// Here main_mc stands in the third list as well, and there is no zoom_mc or prev_btn as in the
// close-up contract.
rt::ArtContract singleViewContract() { return {{}, {"main_mc", "back_btn"}, {"back_btn", "main_mc"}, 0}; }

rt::ArtContract stageContract() { return {{"main", "move", "zoom", "ending"}, {"main_mc", "zoom_mc"}, {}, 0}; }
