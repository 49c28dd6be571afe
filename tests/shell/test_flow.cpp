// The screen flow: launch to the title in its frame counts, the three roads into a room, room entry.
#include <gtest/gtest.h>

#include "services/Game.hpp"
#include "shell/MainContent.hpp"
#include "shell_game.hpp"

using rt::Json;

namespace {
// Follows the main clip's labels from launch to the title and into rooms, counting ticks. Timed
// steps are checked on the last tick before a change and again on the change, so a transition one
// frame too short or too long fails. Entering a room sets Game's current room, sends
// kyt_startLevel and raises maxLevel if the room is higher; the later tests look at these effects
// and at what a second visit resets.
int countCalls(const std::vector<Json>& cs, const std::string& name) {
  int n = 0;
  for (auto& c : cs) n += c["name"] == name;
  return n;
}
}  // namespace

TEST(ScreenFlow, LaunchReachesTheTitleInTheTransitionsFrameCounts) {
  ShellGame game;
  // The opening's 52 frames, then the package check on the tick that ends it.
  EXPECT_EQ(game.run("tick 50"), "ok");
  // The main clip has no label to report yet: launch stands on frame 1, so 50 ticks reach only
  // frame 51 of the opening.
  EXPECT_EQ(game.q("screen"), nullptr);
  EXPECT_EQ(game.run("tick"), "ok");
  EXPECT_EQ(game.q("screen"), "load_data");
  // The screen is on its frame 1 already, so 18 ticks give frame 19 and one more gives 20. The
  // transition after it counts alike: 1 + 20 = 21, then 22.
  EXPECT_EQ(game.run("tick 18"), "ok");
  EXPECT_EQ(game.q("screen"), "load_data");
  EXPECT_EQ(game.run("tick"), "ok");  // the data screen's frame 20
  EXPECT_EQ(game.q("screen"), "in_title");
  EXPECT_EQ(game.run("tick 20"), "ok");
  EXPECT_EQ(game.q("screen"), "in_title");
  EXPECT_EQ(game.run("tick"), "ok");  // the scene-in transition's frame 22
  EXPECT_EQ(game.q("screen"), "title");
  EXPECT_EQ(Game::_instance->root_mc, game.main());
  EXPECT_EQ(game.run("wait 5"), "ok");
  EXPECT_TRUE(game.stage().quiet()) << "the title settles";
}

TEST(ScreenFlow, TitlePlayEntersTheRoomAfterTheExitTransition) {
  // Two clears offer room 3, below the stored maxLevel of 5.
  ShellGame game(withSeed({{"complete_number", 2}, {"maxLevel", 5}}));
  game.toTitle();
  ASSERT_EQ(game.run("tap play_btn"), "ok");
  EXPECT_EQ(game.q("screen"), "out_title");
  EXPECT_EQ(game.q("sounds"), Json::array({"se_btn_click01"}));
  EXPECT_EQ(game.run("tick 28"), "ok");  // the tap's own tick was the first
  EXPECT_EQ(game.q("screen"), "out_title");
  EXPECT_EQ(game.run("tick"), "ok");
  EXPECT_EQ(game.q("screen"), "in_play");
  EXPECT_EQ(game.q("obj.play_mc.frame"), 3);
  EXPECT_EQ(game.q("obj.room_body_mc.visible"), true);
  EXPECT_EQ(Game::_instance->currentRoom, 3);
  auto cs = game.nativeCalls();
  ASSERT_EQ(cs.size(), 1u);
  EXPECT_EQ(cs[0], Json({{"name", "kyt_startLevel"}, {"arg", "3"}}));
  EXPECT_EQ(game.q("record.maxLevel"), 5) << "entering a room below maxLevel changes nothing";
  EXPECT_TRUE(game.until("play"));
}

TEST(ScreenFlow, EnteringAHigherRoomRaisesAndStoresMaxLevel) {
  ShellGame game(withSeed({{"complete_number", 6}}));
  game.toTitle();
  game.playOffered();
  EXPECT_EQ(game.q("record.maxLevel"), 7);
  EXPECT_EQ(game.q("hints.room"), 7);
}

TEST(ScreenFlow, EnteringTheSameRoomAgainStartsItAfresh) {
  ShellGame game;
  game.toTitle();
  game.playOffered();
  // Leaves a trace in the first visit's answer state, which the second visit must have set back to
  // 0.
  Game::_instance->passAnswer(0);
  // A weak pointer does not keep the body alive, so its expiry later proves that the body was
  // destroyed.
  std::weak_ptr<rt::DisplayObject> first =
      game.main()->require<rt::Clip>("play_mc")->child("room_body_mc")->weak_from_this();
  ASSERT_EQ(game.run("tap option_menu_mc/open_btn"), "ok");
  ASSERT_EQ(game.run("tap option_mc/title_btn"), "ok");
  ASSERT_EQ(game.q("screen"), "title");
  // Drops the first visit's start call, so the count of 1 belongs to the second visit.
  game.nativeCalls();
  game.playOffered();
  EXPECT_TRUE(first.expired()) << "the first visit's body is gone";
  EXPECT_EQ(Game::_instance->getCurAnswerState().at(0), 0);
  EXPECT_EQ(countCalls(game.nativeCalls(), "kyt_startLevel"), 1);
}

TEST(ScreenFlow, TransitionCallbacksOnOtherLabelsChangeNothing) {
  ShellGame game;
  game.toTitle();
  MainContent* m = game.main();
  // All three are called on the title label, where no transition is ending. Acting regardless of
  // the label would move the screen or start a room.
  m->sceneInFinishCheck();
  m->sceneOutFinishCheck();
  m->sceneRoomChangeFinishCheck();
  EXPECT_EQ(game.q("screen"), "title");
  EXPECT_EQ(game.nativeCalls().size(), 0u);
}
