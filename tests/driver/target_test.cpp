// Target resolution: names, slash paths, and which objects a tap can reach. The tree is in scene.hpp.
#include <gtest/gtest.h>

#include "rt/driver.hpp"
#include "scene.hpp"

namespace {

using drivertest::Scene;

// Builds a fresh Scene in each test and looks objects up in three ways. findTargets lists every
// match for a name or path, resolveTappable demands a single match that a tap can reach, and
// resolveAny demands a single match whether or not a tap reaches it. Failures are judged by their
// text: messageOf runs a call and returns the DriverError's message, or "(no error)" when nothing
// was thrown, so a missing error fails the search for the expected words.
std::string messageOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const rt::DriverError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(FindTargets, NamesAndPathsSkipUnnamedContainers) {
  Scene s;
  // A path may start at any depth, and its parts must follow the nesting order: panel_mc/menu_mc
  // finds nothing although both names exist. An unknown name gives an empty list, not an error.
  const std::pair<const char*, size_t> cases[] = {
      {"m3_btn", 2},          {"menu_mc/m3_btn", 1}, {"panel_mc/m3_btn", 1}, {"menu_mc", 1},
      {"panel_mc/menu_mc", 0}, {"hidden_mc/ghost_btn", 1}, {"group_mc/inner_btn", 1},
      {"menu_mc/panel_mc/m3_btn", 0}, {"nope", 0},
  };
  for (const auto& [target, count] : cases)
    EXPECT_EQ(rt::findTargets(s.root, target).size(), count) << target;
}

TEST(FindTargets, LongerPathsChainThroughNamedAncestors) {
  Scene s;
  // Hangs a_mc with b_btn inside it under menu_mc, which makes a chain of three names.
  rt::Clip* deep = drivertest::box(drivertest::group(s.root->childAs<rt::Clip>("menu_mc"), "a_mc", 0, 0), "b_btn",
                                   0, 0, 5, 5);
  EXPECT_EQ(rt::findTargets(s.root, "menu_mc/a_mc/b_btn"), std::vector<rt::DisplayObject*>{deep});
  EXPECT_TRUE(rt::findTargets(s.root, "menu_mc/b_btn").empty());  // a_mc is the nearest named ancestor
}

TEST(FindTargets, MalformedPathsAreErrors) {
  Scene s;
  // An empty part is an error wherever it stands: the whole path, the start, the end or the
  // middle.
  for (const char* bad : {"", "/m3_btn", "menu_mc/", "menu_mc//m3_btn"})
    EXPECT_THROW(rt::findTargets(s.root, bad), rt::DriverError) << bad;
}

TEST(ResolveTappable, ReachableTargetsResolveToTheirObject) {
  Scene s;
  auto* menu = s.root->childAs<rt::Clip>("menu_mc");
  // The expected object comes from a search that starts at menu_mc, which leaves the panel's
  // m3_btn out.
  EXPECT_EQ(rt::resolveTappable(*s.stage, "menu_mc/m3_btn"), rt::findTargets(menu, "m3_btn").front());
  EXPECT_EQ(rt::resolveTappable(*s.stage, "cover_mc")->name(), "cover_mc");
  EXPECT_EQ(rt::resolveTappable(*s.stage, "group_mc")->name(), "group_mc");
  rt::Point c = rt::stageCentre(*rt::resolveTappable(*s.stage, "menu_mc/m3_btn"));
  EXPECT_DOUBLE_EQ(c.x, 55);
  EXPECT_DOUBLE_EQ(c.y, 55);
}

TEST(ResolveTappable, FailuresNameTheCandidatesAndWhy) {
  Scene s;
  // Each entry lists fragments that must all occur in the message, so the wording between them is
  // free to change.
  const std::pair<const char*, std::vector<std::string>> cases[] = {
      {"m3_btn", {"ambiguous target m3_btn", "menu_mc/", "panel_mc/m3_btn"}},
      {"nope", {"unknown target nope"}},
      {"under_btn", {"under_btn (covered by", "cover_mc)"}},
      {"ghost_btn", {"hidden_mc/ghost_btn (hidden)"}},
      {"off_btn", {"off_btn (takes no taps)"}},
      {"inner_btn", {"group_mc/inner_btn (its taps go to", "group_mc)"}},
  };
  for (const auto& [target, parts] : cases) {
    std::string msg = messageOf([&] { rt::resolveTappable(*s.stage, target); });
    for (const auto& p : parts) EXPECT_NE(msg.find(p), std::string::npos) << target << ": " << msg;
  }
}

TEST(ResolveTappable, OneReachableAmongSeveralOfTheNameResolves) {
  Scene s;
  // With the panel hidden, one m3_btn is still reachable. The expected side needs the full path,
  // because resolveAny also counts hidden objects and would find the bare name ambiguous.
  s.root->childAs<rt::Clip>("panel_mc")->setVisible(false);
  EXPECT_EQ(rt::resolveTappable(*s.stage, "m3_btn"), rt::resolveAny(*s.stage, "menu_mc/m3_btn"));
}

TEST(ResolveTappable, CandidateListStopsAtEight) {
  Scene s;
  // Boxes 10 wide at steps of 20 leave gaps, so none of the twelve covers another.
  for (int i = 0; i < 12; ++i) drivertest::box(s.root, "many_btn", i * 20, 800, 10, 10);
  std::string msg = messageOf([&] { rt::resolveTappable(*s.stage, "many_btn"); });
  EXPECT_NE(msg.find("(12 in all)"), std::string::npos) << msg;
  size_t listed = 0;
  // Counts the listed paths. The slash in the search text keeps a bare many_btn, such as the
  // target's own name in the message, out of the count.
  for (size_t p = msg.find("/many_btn"); p != std::string::npos; p = msg.find("/many_btn", p + 1)) ++listed;
  EXPECT_EQ(listed, 8u) << msg;
}

TEST(ResolveAny, FindsHiddenAndCoveredObjectsButNotAmbiguousOnes) {
  Scene s;
  // resolveTappable refuses these three names in the failure table above: one is hidden, one
  // covered, and one passes its taps to its group.
  EXPECT_EQ(rt::resolveAny(*s.stage, "ghost_btn")->name(), "ghost_btn");
  EXPECT_EQ(rt::resolveAny(*s.stage, "under_btn")->name(), "under_btn");
  EXPECT_EQ(rt::resolveAny(*s.stage, "inner_btn")->name(), "inner_btn");
  EXPECT_NE(messageOf([&] { rt::resolveAny(*s.stage, "m3_btn"); }).find("ambiguous"), std::string::npos);
}

}  // namespace
