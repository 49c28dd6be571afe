// The root's first frame: the header layout chosen from the screen's aspect ratio, and the stage set-up.
#include <gtest/gtest.h>

#include "rt/registry.hpp"
#include "shell/AppRoot.hpp"
#include "shell_game.hpp"

// Checks the header layout at two levels. The static choice is first asked directly for a
// height-to-width ratio, with screen sizes one pixel either side of each threshold. Then a whole
// game is started at such sizes and its first frame is queried, which shows the choice carried on
// to the header clip, the view clip and the stage settings. A last check goes through the shell's
// art contracts.
TEST(HeaderLayout, ThresholdsAreReachedInclusively) {
  struct Row {
    int w, h;
    const char* label;
    bool bottom;
  } rows[] = {
      {1080, 2000, "full_1", true},    {1080, 1999, "full", true},      {910, 1600, "full", true},
      {910, 1599, "smart_info", true}, {640, 1049, "smart_info", true}, {640, 1048, "info_only", true},
      {640, 1037, "info_only", true},  {640, 1036, "", false},          {1080, 1920, "full", true},
      {1920, 1080, "", false},
  };
  for (const Row& r : rows) {
    // The ratio is height over width: 1600/910 is about 1.7582 and still "full", while 1599/910 is
    // about 1.7571 and drops to "smart_info".
    const HeaderLayout& got = AppRoot::headerLayoutFor(double(r.h) / double(r.w));
    EXPECT_STREQ(got.label, r.label) << r.w << "x" << r.h;
    EXPECT_EQ(got.bottom, r.bottom) << r.w << "x" << r.h;
  }
}

TEST(HeaderLayout, FirstFrameShowsTheHeaderAndAlignsTheStage) {
  struct Row {
    int w, h;
    const char* label;
    bool visible;
    const char* align;
  } rows[] = {
      {1080, 2000, "full_1", true, "B"}, {910, 1600, "full", true, "B"},       {640, 1049, "smart_info", true, "B"},
      {640, 1037, "info_only", true, "B"}, {640, 1036, "full", false, ""},
  };
  for (const Row& r : rows) {
    ShellGame game(withScreen(r.w, r.h));
    // At 640x1036 the label still reads "full" though the header is hidden, so only the visible
    // flag tells whether a header is shown.
    EXPECT_EQ(game.q("obj.header_mc.label"), r.label) << r.w << "x" << r.h;
    EXPECT_EQ(game.q("obj.header_mc.visible"), r.visible) << r.w << "x" << r.h;
    EXPECT_EQ(game.q("stage.align"), r.align) << r.w << "x" << r.h;
    EXPECT_EQ(game.q("obj.view_mc.label"), r.visible ? "" : "webview") << r.w << "x" << r.h;
    EXPECT_EQ(game.q("stage.quality"), "medium");
    EXPECT_EQ(game.q("stage.scaleMode"), "showAll");
  }
}

TEST(ShellArt, EveryShellClassFindsTheLabelsAndInstancesItReads) {
  ShellGame game;
  // Other areas' art is checked by their own tests; their classes are not linked in here.
  for (const std::string& line : rt::checkContracts(game.stage().library(), rt::ClassRegistry::instance()))
    if (line.find("/shell.json") != std::string::npos) ADD_FAILURE() << line;
}
