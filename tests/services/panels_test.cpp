// The hint bar and its panels, the out-of-tips panel, the rating prompt and the in-room options overlay,
// tapped through the driver in the world of fixture.hpp.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "fixture.hpp"
#include "services/GameDispatcher.hpp"
#include "services/GameEvent.hpp"
#include "services/Options_mc.hpp"
#include "services/PromptReview.hpp"
#include "services/ViewBox.hpp"
#include "services/panels.hpp"

namespace {

using rt::Json;
using svctest::World;

// Builds a driver query such as "obj.bar/prompt/tipsNum.text". The result is converted to a string
// implicitly, which throws if the property isn't text.
std::string text(World& w, const std::string& target) { return w.query("obj." + target + ".text"); }

// The record as stored on disk, so a test sees what a flush wrote.
Json stored(World& w) {
  std::ifstream in(w.record().path());
  // Parsing with exceptions off gives a discarded value when the file is absent or unreadable; a
  // test uses that to show that nothing was flushed.
  return Json::parse(in, nullptr, false);
}

// Looks at direct children only, in display order, so pictures nested inside other symbols are not
// reported.
std::vector<std::string> bitmapsOn(rt::DisplayObject* panel) {
  std::vector<std::string> out;
  for (auto& c : panel->asContainer()->children())
    if (auto* b = dynamic_cast<rt::Bitmap*>(c.get())) out.push_back(b->bitmapName());
  return out;
}

TEST(HintBar, StartsWithTheRecordsCountsAndTheOverlaysInRoomLook) {
  World w;
  EXPECT_EQ(text(w, "bar/prompt/tipsNum"), "0");
  w.record().set("tipsNum", 4);
  // Changing the record does not by itself redraw the bar here; the notice is what makes it read
  // the count again.
  GameEvent e(GameEvent::FLUSH_TIPS_NUM);
  GameDispatcher::dispatcher().dispatch(e);
  // A repeated notice must leave the same count, since it refreshes the display and adds nothing.
  GameDispatcher::dispatcher().dispatch(e);
  EXPECT_EQ(text(w, "bar/prompt/tipsNum"), "4");
  EXPECT_EQ(text(w, "bar/review/useNum"), "0");
  // Frame 2 of the button is its look inside a room, while the overlay itself rests on frame 1,
  // its closed state.
  EXPECT_EQ(w.query("obj.options/open_btn.frame"), 2);
  EXPECT_EQ(w.obj("options")->asClip()->currentFrame(), 1);
}

TEST(HintBar, SpendsAHintOnTheLowestOpenStep) {
  World w;
  w.record().set("tipsNum", 2);
  // With steps 0 and 3 passed, the lowest open step is 1. The tap marks it as hinted, shows its
  // text and opens LV1_2.jpg, as picture names count steps from 1.
  w.game->passAnswer(0);
  w.game->passAnswer(3);
  EXPECT_EQ(w.run("tap bar/prompt"), "ok");
  EXPECT_EQ(w.panels(), std::vector<std::string>{"TipBox"});
  EXPECT_EQ(w.query("hints.steps"), Json::parse("[-1,1,0,-1,0,0,0,0,0,0,0,0,0,0,0]"));
  EXPECT_EQ(w.query("hints.used"), 1);
  // Read from disk, so the spent hint has been flushed and not only changed in memory.
  EXPECT_EQ(stored(w)["tipsNum"], 1);
  EXPECT_EQ(text(w, "TipBox/hint_txt"), w.game->roomAnswers(1)[1]);
  EXPECT_EQ(bitmapsOn(w.obj("TipBox")), std::vector<std::string>{"LV1_2.jpg"});
  EXPECT_EQ(w.query("obj.TipBox/shop_home.visible"), false);
  EXPECT_EQ(text(w, "bar/prompt/tipsNum"), "1");
  EXPECT_EQ(text(w, "bar/review/useNum"), "1");
  EXPECT_NE(w.run("tap bar/prompt").find("covered by (Root)/TipBox"), std::string::npos);  // the panel is modal
  EXPECT_EQ(w.run("tap TipBox/close"), "ok");
  EXPECT_EQ(w.panels(), std::vector<std::string>{});
}

TEST(HintBar, NothingOpensWhenEveryStepIsDoneOrHinted) {
  World w(Json::object(), 4);
  w.record().set("tipsNum", 1);
  // Steps 0, 3, 6 and 9 are hinted and the rest passed, which leaves none of room 4's ten steps
  // open.
  for (int i = 0; i < 10; ++i) i % 3 ? w.game->passAnswer(i) : w.game->getAnswer(i);
  EXPECT_EQ(w.run("tap bar/prompt"), "ok");
  EXPECT_EQ(w.panels(), std::vector<std::string>{});
  // The tap is accepted, yet no hint is spent or counted when there is nothing to show.
  EXPECT_EQ(w.record().get("tipsNum")->get<int>(), 1);
  EXPECT_EQ(w.query("hints.used"), 0);
}

TEST(HintBar, NoHintHeldOpensTheOutOfTipsPanel) {
  // Only a positive number counts as a held hint: the text "3" and an object are treated like 0.
  const Json held[] = {0, -1, 0.0, "3", nullptr, Json::object()};
  for (const Json& tips : held) {
    World w;
    // The null case leaves the key out, so it tests a record that never had a count.
    if (!tips.is_null()) w.record().set("tipsNum", tips);
    for (int i = 0; i < 15; ++i) w.game->passAnswer(i);  // even with every step done
    EXPECT_EQ(w.run("tap bar/prompt"), "ok");
    EXPECT_EQ(w.panels(), std::vector<std::string>{"Shop"}) << tips.dump();
    // Opening the panel must not correct or create the stored value. An absent key is read as
    // null, to match its case.
    EXPECT_EQ(w.record().get("tipsNum") ? *w.record().get("tipsNum") : Json(), tips);
  }
}

TEST(ReviewPanel, OpensOnTheLastHintedPageAndPagesWithoutWrap) {
  World w;
  w.record().set("tipsNum", 3);
  // Three taps hint steps 0, 1 and 2 in turn and use up the three hints. The tip has to be closed
  // each time because it covers the bar.
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(w.run("tap bar/prompt"), "ok");
    ASSERT_EQ(w.run("tap TipBox/close"), "ok");
  }
  w.game->passAnswer(1);  // done after it was hinted: stays on the pages
  w.game->getAnswer(4);   // hinted without the bar (not through a tip): listed too
  ASSERT_EQ(w.run("tap bar/review"), "ok");
  auto* view = dynamic_cast<ViewBox*>(w.obj("ViewBox"));
  ASSERT_NE(view, nullptr);
  // Steps 0, 1, 2 and 4 are hinted, one page each; step 3 is open and has no page.
  EXPECT_EQ(view->_totalPage, 4u);
  // Each pair is a button and the page expected after it, and the empty name checks the page shown
  // on opening. Right on page 4 and left on page 1 stay where they are, so paging stops at both
  // ends.
  const std::vector<std::pair<const char*, unsigned>> taps = {
      {"", 4}, {"btn_right", 4}, {"btn_left", 3}, {"btn_left", 2}, {"btn_left", 1}, {"btn_left", 1}, {"btn_right", 2}};
  // Pages count from 1, so entry 0 is only a filler. Page 4 leads to step 4 because step 3 was
  // skipped.
  const int stepOfPage[] = {0, 0, 1, 2, 4};
  for (auto& [button, page] : taps) {
    if (*button) {
      EXPECT_EQ(w.run(std::string("tap ViewBox/") + button), "ok");
    }
    EXPECT_EQ(view->_curPageIndex, page) << button;
    int step = stepOfPage[page];
    EXPECT_EQ(text(w, "ViewBox/hint_txt"), w.game->roomAnswers(1)[step]);
    // At most one picture; step 5 has none in this world, so its page shows the text alone.
    EXPECT_EQ(bitmapsOn(view), step < 3 ? std::vector<std::string>{"LV1_" + std::to_string(step + 1) + ".jpg"}
                                        : std::vector<std::string>{});
  }
  EXPECT_EQ(w.run("tap ViewBox/close"), "ok");
  EXPECT_EQ(w.panels(), std::vector<std::string>{});
}

TEST(ReviewPanel, TheReviewButtonWaitsForAHintOfThisVisit) {
  World w;
  // Marking a step directly leaves the use count at 0, and it is that count, not the marks, that
  // the review button looks at.
  w.game->getAnswer(0);  // hinted, but no hint opened in this visit
  EXPECT_EQ(w.run("tap bar/review"), "ok");
  EXPECT_EQ(w.panels(), std::vector<std::string>{});
}

TEST(ReviewPanel, WithNoHintedStepShowsOnlyItsArt) {
  World w;
  // Sets the use count by hand to get past the button's condition while no step is hinted.
  w.game->useUint = 1;
  ASSERT_EQ(w.run("tap bar/review"), "ok");
  auto* view = dynamic_cast<ViewBox*>(w.obj("ViewBox"));
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->_totalPage, 0u);
  // With zero pages a page button must still take the tap without reaching for a step that doesn't
  // exist.
  EXPECT_EQ(w.run("tap ViewBox/btn_left"), "ok");
  // The text field is not merely empty: it is never added to the panel, so the driver can't find
  // it.
  EXPECT_EQ(w.run("print obj.ViewBox/hint_txt.text"), "error 1: unknown target ViewBox/hint_txt");
}

TEST(OutOfTips, TheFreeButtonFollowsTheVideoFlag) {
  // The flag is judged by truthiness and not by type: 0, an empty text and null hide the button,
  // while 1 and "yes" show it.
  const std::pair<Json, bool> cases[] = {{false, false}, {0, false}, {"", false}, {nullptr, false},
                                         {true, true},   {1, true},  {"yes", true}};
  for (auto& [flag, shown] : cases) {
    World w(Json{{"flags", {{"kyt_getVideoFlag", flag}}}});
    openPanel("Shop");
    // The panel was opened directly and not by a driver command, so its scripts are run here
    // before its state is read.
    w.stage->runScripts();
    EXPECT_EQ(w.query("obj.Shop/free.visible"), shown) << flag.dump();
    EXPECT_EQ(w.query("obj.Shop/shop_home.visible"), false);
  }
}

TEST(OutOfTips, FreeAsksForAVideoAndClosesAtOnce) {
  // The video never answers, so whatever changes after the tap comes from the button itself.
  World w(Json{{"flags", {{"kyt_getVideoFlag", true}}}, {"video", "never"}});
  w.record().set("tipsNum", 0);
  ASSERT_EQ(w.run("tap bar/prompt"), "ok");
  // Drops the earlier calls, so that the last one below is certain to come from the tap.
  w.query("calls");
  EXPECT_EQ(w.run("tap Shop/free"), "ok");
  EXPECT_EQ(w.panels(), std::vector<std::string>{});
  EXPECT_EQ(w.query("calls").back(), (Json{{"name", "kyt_showVideo"}}));
  w.run("tick 10");
  // Asking for the video earns nothing: without an outcome the count is still 0 after ten ticks.
  EXPECT_EQ(w.record().get("tipsNum")->get<int>(), 0);
}

TEST(RatingPrompt, RatesThenRewardsThenFlushesThenNotifiesThenCloses) {
  World w;
  w.record().set("tipsNum", 2);
  w.record().set("evaluate", false);
  openPanel("Evaluate");
  w.stage->runScripts();
  w.query("calls");
  // Takes a snapshot at the moment the notice arrives. The final state alone could not show the
  // order, but here the rating call and the flush must already have happened while the panel is
  // still on the stage.
  struct AtNotice : rt::Owner {
    World* w;
    Json calls, disk;
    bool panelOpen = false;
    void on(rt::Event&) {
      calls = w->query("calls");
      disk = stored(*w);
      panelOpen = w->panels() == std::vector<std::string>{"Evaluate"};
    }
  } at;
  // Must be set before the tap, since the handler uses the pointer. The listener is declared after
  // the world and so is destroyed before it.
  at.w = &w;
  GameDispatcher::dispatcher().addListener(GameEvent::FLUSH_TIPS_NUM, &at, &AtNotice::on);
  EXPECT_EQ(w.run("tap Evaluate/btn_evaluate"), "ok");
  EXPECT_EQ(at.calls, Json::parse(R"([{"name":"kyt_log","arg":"kyt_rate called in extension"},{"name":"kyt_rate"}])"));
  // The reward is one hint, from 2 to 3, and it is on disk together with the rated mark before
  // anyone hears the notice.
  EXPECT_EQ(at.disk["tipsNum"], 3);
  EXPECT_EQ(at.disk["evaluate"], true);
  EXPECT_TRUE(at.panelOpen);
  EXPECT_EQ(w.panels(), std::vector<std::string>{});
  EXPECT_EQ(text(w, "bar/prompt/tipsNum"), "3");  // the bar heard the notice too
}

// The rating turned a stored 1e300 into -9223372036854775807; the bar showed it as "1e+300".
TEST(RatingPrompt, HugeHintCountTurnedNegative) {
  // The stored count is brought into the range 0 to 999999 before the reward is added, and the sum
  // is capped again: 1e300 and 999999 both end at 999999, while -5 counts as 0 and ends at 1.
  for (Json tips : {Json(1e300), Json(999999), Json(-5)}) {
    SCOPED_TRACE(tips.dump());
    World w;
    w.record().set("tipsNum", tips);
    w.record().set("evaluate", false);
    openPanel("Evaluate");
    w.stage->runScripts();
    EXPECT_EQ(w.run("tap Evaluate/btn_evaluate"), "ok");
    // Works out the same limit in the test by sign alone, which is enough because both positive
    // cases are at or above the maximum.
    int held = tips.get<double>() < 0 ? 0 : 999999;
    EXPECT_EQ(stored(w)["tipsNum"], std::min(held + 1, 999999));
    // The bar must show plain digits, as the stored value is now an integer in range.
    EXPECT_EQ(text(w, "bar/prompt/tipsNum"), std::to_string(std::min(held + 1, 999999)));
  }
}

TEST(RatingPrompt, CloseLeavesTheRecordAlone) {
  World w;
  w.record().set("tipsNum", 2);
  w.record().set("evaluate", false);
  openPanel("Evaluate");
  w.stage->runScripts();
  EXPECT_EQ(w.run("tap Evaluate/btn_close"), "ok");
  EXPECT_EQ(w.panels(), std::vector<std::string>{});
  // Compares the whole record, so an added key would be noticed as well as a changed one.
  EXPECT_EQ(w.record().data(), (Json{{"tipsNum", 2}, {"evaluate", false}}));
  EXPECT_TRUE(stored(w).is_discarded());  // never flushed
}

TEST(Overlay, SwitchAfterTheOptionMenuMutedRestoresVolumeOne) {
  World w;
  // Record and volume are set by hand to the state the option menu leaves after muting: the switch
  // on and the volume at 0.
  w.record().set("sound_mute", true);
  rt::SoundSystem::instance().setVolume(0);
  // Taking the list empties it, so the check at the end covers only sounds started by the taps in
  // this test.
  rt::NamedSounds::takeStarted();
  EXPECT_EQ(w.run("tap options/open_btn"), "ok");
  // Frame 2 of the sound button stands for muted and frame 1 for audible; opening the overlay has
  // to pick the frame from the record.
  EXPECT_EQ(w.query("obj.options/sound.frame"), 2);
  EXPECT_EQ(w.query("obj.options/close_btn.frame"), 2);
  EXPECT_EQ(w.query("obj.options/complain.visible"), false);
  EXPECT_EQ(w.run("tap options/sound"), "ok");
  // The volume was 0 before the tap, so there is no earlier level to return to and the switch goes
  // to 1.
  EXPECT_EQ(w.query("volume"), 1.0);
  EXPECT_EQ(w.query("obj.options/sound.frame"), 1);
  EXPECT_EQ(stored(w)["sound_mute"], false);
  EXPECT_EQ(w.run("tap options/sound"), "ok");
  EXPECT_EQ(w.query("volume"), 0.0);
  EXPECT_EQ(stored(w)["sound_mute"], true);
  EXPECT_EQ(rt::NamedSounds::takeStarted(), std::vector<std::string>{});  // the switch makes no click
}

TEST(Overlay, OpenCloseOpenTogglesOncePerTap) {
  // The overlay has two objects that close it, and both have to leave it in a state that can be
  // opened again.
  const char* closers[] = {"options/close_btn", "options/close"};
  for (const char* closer : closers) {
    World w;
    // The bare "tap " is a placeholder that the loop completes with the closer under test.
    for (const char* line : {"tap options/open_btn", "tap ", "tap options/open_btn", "tap options/sound"}) {
      std::string l = line == std::string("tap ") ? std::string("tap ") + closer : line;
      ASSERT_EQ(w.run(l), "ok") << l;
    }
    // If reopening added a second listener to the sound button, one tap would toggle twice and end
    // with false.
    EXPECT_EQ(stored(w)["sound_mute"], true) << closer;  // a fresh record: the first tap mutes
    EXPECT_EQ(w.query("obj.options/sound.frame"), 2);
    EXPECT_EQ(w.run("tap options/close_btn"), "ok");
    // Closing brings the open button back, again in its in-room look.
    EXPECT_EQ(w.query("obj.options/open_btn.frame"), 2);
  }
}

TEST(Overlay, HomeDoesNothingBeforeTheTitleWasShown) {
  World w;
  ASSERT_EQ(w.run("tap options/open_btn"), "ok");
  EXPECT_EQ(w.run("tap options/home"), "ok");
  // The overlay stays open on frame 2: the tap is accepted but neither leaves the room nor closes
  // it.
  EXPECT_EQ(w.obj("options")->asClip()->currentFrame(), 2);
}

TEST(Art, TheServicesArtMeetsItsClassesContracts) {
  World w;
  std::vector<std::string> broken;
  // The check runs over the whole library, which also holds the small world's art, so only lines
  // naming services.json are kept.
  for (auto& line : rt::checkContracts(w.lib, rt::ClassRegistry::instance()))
    if (line.find("services.json") != std::string::npos) broken.push_back(line);
  EXPECT_EQ(broken, std::vector<std::string>{});
  for (const char* panel : {"TipBox", "ViewBox", "Shop", "Evaluate"})
    EXPECT_EQ(w.lib.symbol(panel)->className, panel);
}

// On the desktop the hand cursor marks what takes a tap, as it does on the shell's and the rooms' screens.
TEST(Art, EveryButtonOfTheServicesScreensShowsTheHand) {
  World w(Json::object(), 1, false);  // with the window's stand-in: the exit dialog and the video offer
  w.game->useUint = 1;
  ASSERT_EQ(w.run("tap options/open_btn"), "ok");
  // The panels are opened on top of one another. Being covered doesn't matter, because the walk
  // below inspects the display tree and taps nothing.
  for (const char* panel : {"TipBox", "ViewBox", "Shop", "Evaluate"}) openPanel(panel);
  // Brings up the exit dialog, so its buttons are walked too.
  SDKManager::getInstance()->onExit();
  w.stage->runScripts();
  std::vector<std::string> bare;
  // A std::function, because the lambda calls itself for the children.
  std::function<void(rt::DisplayObject*, bool, const std::string&)> walk = [&](rt::DisplayObject* o, bool hand,
                                                                                const std::string& path) {
    // A hidden object is skipped with all its children, since none of them can be tapped.
    if (!o->visible()) return;
    // The hand is inherited: a tap listener inside a container that shows the hand counts as
    // marked.
    hand = hand || o->handCursor();
    // Collects the path of each offender, so a failure names the buttons and not just their
    // number.
    if (o->hasListener(rt::ev::TAP) && !hand) bare.push_back(path);
    if (rt::Container* c = o->asContainer())
      for (auto& k : c->children()) walk(k.get(), hand, path + "/" + k->name());
  };
  walk(w.stage->root(), false, "");
  EXPECT_EQ(bare, std::vector<std::string>{});
}

}  // namespace
