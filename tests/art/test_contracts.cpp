// The art check against what each clip class declares it reads: labels, instances, frame-1 instances, frames.
#include <gtest/gtest.h>

#include "rt/registry.hpp"

namespace {

// Panel (class PanelBox, 10 frames, labels main/open):
//   layer back:  back_btn frames 1-10
//   layer items: slot_mc frames 3-10, close_btn frames 2-10, slot_mc again frames 1-2 on another layer
// Plain has no class; Ghost names a class nobody registered.
const char* kArt = R"({"symbols": {
  "Panel": {"class": "PanelBox", "frames": 10, "labels": {"main": 1, "open": 5},
    "layers": [
      {"name": "back", "spans": [{"id": 1, "name": "back_btn", "shape": {"type": "rect"}}]},
      {"name": "items", "spans": [
        {"id": 1, "name": "slot_mc", "from": 3, "shape": {"type": "rect"}},
        {"id": 2, "name": "close_btn", "from": 2, "shape": {"type": "rect"}}]},
      {"name": "early", "spans": [{"id": 1, "name": "slot_mc", "to": 2, "shape": {"type": "rect"}}]}]},
  "Plain": {},
  "Ghost": {"class": "GhostClip"}}})";

std::vector<std::string> check(const rt::ArtContract& contract) {
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  loadArtText(kArt, "p.json", lib, errors);
  EXPECT_TRUE(errors.ok()) << testing::PrintToString(errors.lines);
  rt::ClassRegistry reg;
  reg.add("PanelBox", [] { return std::shared_ptr<rt::Clip>(); }, contract);
  return checkContracts(lib, reg);
}

const std::string kGhost = "p.json: symbol Ghost: class GhostClip is not registered";

TEST(Contracts, ArtThatHoldsEverythingDeclaredPasses) {
  rt::ArtContract c{{"main", "open"}, {"back_btn", "slot_mc", "close_btn"}, {"back_btn", "slot_mc"}, 10};
  EXPECT_EQ(check(c), std::vector<std::string>{kGhost});
}

TEST(Contracts, EachBrokenRuleIsOneLine) {
  rt::ArtContract c{{"main", "ending"}, {"back_btn", "lock_mc"}, {"close_btn", "item_btn", "lock_mc"}, 12};
  EXPECT_EQ(check(c), (std::vector<std::string>{
                          "p.json: symbol Ghost: class GhostClip is not registered",
                          "p.json: symbol Panel: has 10 frames; the class needs at least 12 (class PanelBox)",
                          "p.json: symbol Panel, ending: label missing (class PanelBox)",
                          "p.json: symbol Panel, lock_mc: instance missing (class PanelBox)",
                          "p.json: symbol Panel, close_btn: must stand on frame 1 (a span from frame 1) (class PanelBox)",
                          "p.json: symbol Panel, item_btn: instance missing (needed from frame 1) (class PanelBox)",
                      }));
}

}  // namespace
