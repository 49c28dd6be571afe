// The room-clear and final clear screens: recording the clear, the save check, the next button.
#include <gtest/gtest.h>

#include <fstream>

#include "shell/ClearScreen.hpp"
#include "fixture_room.hpp"
#include "shell/MainContent.hpp"
#include "shell_game.hpp"

using rt::Json;

namespace {
// Plays rooms to their clear screens and checks what is stored, shown and sent to the native side.
// The seed's complete_number chooses the room: 3 cleared rooms make the title offer room 4, and
// escaping from it raises the count to 4. Reading sounds or calls drains them, so tests read once
// and ignore the result just before the tap they examine. The save notice is provoked either by a
// flush fault or by changing the record file during play.
Json call(const char* name, const char* arg) { return Json({{"name", name}, {"arg", arg}}); }
Json call(const char* name) { return Json({{"name", name}}); }

// Plays room `room` (the title offers it after `room - 1` clears) and escapes to its clear screen.
void clearRoom(ShellGame& g, int room) {
  g.toTitle();
  // Catches a seed that does not match the room before the wrong one is played. The ASSERT ends
  // only this helper, not the test that called it.
  ASSERT_EQ(g.q("main.play_room_number"), room);
  g.playOffered();
  ASSERT_EQ(g.run("tap fixture_escape_btn"), "ok");
  // Drops the sounds of entering and escaping, so that callers hear only what their own taps
  // cause.
  g.q("sounds");
}
}  // namespace

TEST(RoomClear, RecordsTheClearAndHidesTheNotice) {
  ShellGame game(withSeed({{"complete_number", 3}}));
  clearRoom(game, 4);
  EXPECT_EQ(game.q("main.complete_number"), 4);
  EXPECT_EQ(game.q("record.complete_number"), 4);
  EXPECT_EQ(game.q("obj.room_mc/image_mc.frame"), 4);
  EXPECT_EQ(game.q("obj.error_mc.visible"), false);
  EXPECT_EQ(game.q("obj.error_mc.label"), "empty");
}

TEST(RoomClear, ReplayingAnEarlierRoomKeepsTheCountAndLeadsOn) {
  // Five rooms are cleared and room 1 is replayed, so the count must stay at 5 and not fall to 1.
  ShellGame game(withSeed({{"complete_number", 5}}));
  game.toTitle();
  ASSERT_EQ(game.run("tap rooms_btn"), "ok");
  ASSERT_EQ(game.run("tap r1_btn/room_btn"), "ok");
  ASSERT_TRUE(game.until("play"));
  ASSERT_EQ(game.run("tap fixture_escape_btn"), "ok");
  EXPECT_EQ(game.q("record.complete_number"), 5);
  EXPECT_EQ(game.q("obj.error_mc.visible"), false);
  ASSERT_EQ(game.run("tap play_btn"), "ok");
  ASSERT_TRUE(game.until("in_play"));
  // Next means the room after the one just played: 2 here, not room 6 after the highest clear.
  EXPECT_EQ(game.q("obj.play_mc.frame"), 2);
}

TEST(RoomClear, NextButtonAsksForAdvertLevelAndRatingInOrder) {
  // The advert call carries the coming room and the finish call the cleared one: after room 2 they
  // are 3 and 2. Room 2 does not ask for a rating although the flag is on. Room 3 does, unless
  // evaluate is already set, and then the flag is not even read.
  struct Row {
    int room;
    bool inters, rate, rated;
    std::vector<Json> expected;
    bool prompt;
  } rows[] = {
      {2, true, true, false, {call("kyt_getIntersFlag"), call("kyt_showInters", "3"), call("kyt_finishLevel", "2")}, false},
      {3, false, true, false, {call("kyt_getIntersFlag"), call("kyt_finishLevel", "3"), call("kyt_getRateFlag")}, true},
      {3, false, true, true, {call("kyt_getIntersFlag"), call("kyt_finishLevel", "3")}, false},
      {3, false, false, false, {call("kyt_getIntersFlag"), call("kyt_finishLevel", "3"), call("kyt_getRateFlag")}, false},
  };
  for (const Row& r : rows) {
    Json flags = {{"kyt_getIntersFlag", r.inters}, {"kyt_getRateFlag", r.rate}};
    ShellGame game(withSeed({{"complete_number", r.room - 1}, {"evaluate", r.rated}}, {{"flags", flags}}));
    clearRoom(game, r.room);
    // Drops the calls made on entering the room, such as kyt_startLevel, which would otherwise
    // stand ahead of the expected ones.
    game.nativeCalls();
    ASSERT_EQ(game.run("tap play_btn"), "ok");
    EXPECT_EQ(game.q("screen"), "out_play");
    EXPECT_EQ(game.q("sounds"), Json::array({"se_btn_click01"}));
    EXPECT_EQ(game.nativeCalls(), r.expected) << "room " << r.room;
    EXPECT_EQ(game.q("root.panels"), r.prompt ? Json::array({"Evaluate"}) : Json::array()) << "room " << r.room;
  }
}

TEST(RoomClear, CandyRowShowsTheClearedRoomsOwnCandies) {
  struct Row {
    int room;
    const char* row;  // the candies' nearest named holder
  } rows[] = {{4, "ending_mc"}, {5, "ending_mc"}, {18, "clear_mc"}};
  for (const Row& r : rows) {
    ShellGame game(withSeed({{"complete_number", r.room - 1}}));
    clearRoom(game, r.room);
    // The index is (room + n) % 5. For candy 1, room 4 gives 0 and pop01, room 5 gives 1 and
    // stick01, room 18 gives 4 and wrap01.
    for (int n = 1; n <= 5; ++n)
      EXPECT_EQ(game.q(std::string("obj.") + r.row + "/candy" + std::to_string(n) + "_mc.label"),
                FixtureRoomBody::kCandies[(r.room + n) % 5])
          << "room " << r.room << ", candy " << n;
  }
}

TEST(RoomClear, LeadsThroughTheExitAndRoomChangeTransitionsIntoTheNextRoom) {
  ShellGame game(withSeed({{"complete_number", 4}}));
  clearRoom(game, 5);
  ASSERT_EQ(game.run("tap play_btn"), "ok");
  // The number moves on with the tap itself, while the screen still shows room 5 until the
  // transition is over.
  EXPECT_EQ(game.q("main.play_room_number"), 6);
  // The tap ran the first tick, so this reaches 29, the last one on out_play; the next tick
  // changes the label.
  EXPECT_EQ(game.run("tick 28"), "ok");
  EXPECT_EQ(game.q("screen"), "out_play");
  EXPECT_EQ(game.q("obj.clear_mc.visible"), true) << "the cleared room stays under the transition";
  EXPECT_EQ(game.run("tick"), "ok");
  EXPECT_EQ(game.q("screen"), "change");
  // Clears the calls from the next button, leaving only the start of room 6 to be seen.
  game.nativeCalls();
  EXPECT_EQ(game.run("tick"), "ok");
  EXPECT_EQ(game.q("screen"), "in_play") << "change lasts one frame";
  EXPECT_EQ(game.q("obj.play_mc.frame"), 6);
  EXPECT_EQ(game.nativeCalls(), std::vector<Json>{call("kyt_startLevel", "6")});
  EXPECT_EQ(game.q("record.maxLevel"), 6);
}

TEST(RoomClear, NextButtonActsOnTheFirstTapOnly) {
  Json flags = {{"kyt_getIntersFlag", true}};
  ShellGame game(withSeed({{"complete_number", 16}}, {{"flags", flags}}));
  clearRoom(game, 17);
  game.nativeCalls();
  ASSERT_EQ(game.run("tap play_btn"), "ok");
  ASSERT_EQ(game.run("tap play_btn"), "ok") << "still reachable under the opening transition";
  // A second tap that counted would make this 19 and repeat the advert and finish calls below.
  EXPECT_EQ(game.q("main.play_room_number"), 18);
  EXPECT_EQ(game.nativeCalls(), (std::vector<Json>{call("kyt_getIntersFlag"), call("kyt_showInters", "18"),
                                            call("kyt_finishLevel", "17"), call("kyt_getRateFlag")}));
  EXPECT_EQ(game.q("sounds"), Json::array({"se_btn_click01"}));
  ASSERT_TRUE(game.until("in_play"));
  EXPECT_EQ(game.q("obj.play_mc.frame"), 18);
}

TEST(RoomClear, TwoTapsInOneFrameOpenOneRatingPrompt) {
  Json flags = {{"kyt_getRateFlag", true}};
  ShellGame game(withSeed({{"complete_number", 4}}, {{"flags", flags}}));
  clearRoom(game, 5);
  // Each driver tap runs a tick of its own, so two taps within one frame can only be made by
  // calling the handler directly. The chain follows the nesting from the play clip down to the
  // clear screen.
  auto* screen = game.main()->require<rt::Clip>("play_mc")->require<rt::Clip>("room_body_mc")
                     ->require<rt::Clip>("stage_mc")->require<rt::Clip>("ending_holder_mc")
                     ->require<RoomClearScreen>("clear_mc");
  rt::Event tap(rt::ev::TAP);
  screen->playBtnClick(tap);
  screen->playBtnClick(tap);
  EXPECT_EQ(game.q("root.panels"), Json::array({"Evaluate"}));
  EXPECT_EQ(game.q("main.play_room_number"), 6);
}

TEST(RoomClear, WithoutANextRoomOnlyLeadsBackToTheTitle) {
  ShellGame game(withSeed({{"complete_number", 17}}));
  game.toTitle();
  game.playOffered();
  // This button shows the ordinary ending even in room 18, where the escape button would go to the
  // final screen. That is how an ordinary clear screen comes to have no next room.
  ASSERT_EQ(game.run("tap fixture_ending_btn"), "ok");
  EXPECT_EQ(game.q("obj.ending_mc.label"), "coming");
  EXPECT_EQ(game.q("record.complete_number"), 18);
  // rfind with position 0 yields 0 or npos, so this requires the reply to begin with error.
  EXPECT_NE(game.run("tap play_btn").rfind("error", 0), std::string::npos) << "no next button";
  game.q("sounds");
  ASSERT_EQ(game.run("tap ending_mc/back_btn"), "ok");
  EXPECT_EQ(game.q("screen"), "title");
  EXPECT_EQ(game.q("sounds"), Json::array({"se_door_close"}));
  // The room number stays at the last room and does not run on to 19.
  EXPECT_EQ(game.q("main.play_room_number"), 18);
}

// A hint tapped above a clear screen was spent on a room already escaped.
TEST(ClearScreens, HintBarLostAHintOnAnEscapedRoom) {
  // Every control of the bar is tried, the options too, because each must be out of reach above a
  // clear screen.
  const char* bar[] = {"hint_mc/prompt", "hint_mc/review", "hint_mc/options/open_btn", "option_menu_mc/open_btn"};
  for (int room : {4, 18}) {
    SCOPED_TRACE(room);
    ShellGame game(withSeed({{"complete_number", room - 1}}));
    game.toTitle();
    game.playOffered();
    ASSERT_EQ(game.run("tap hint_mc/review"), "ok") << "live while the room is played";
    ASSERT_EQ(game.run("tap fixture_escape_btn"), "ok");
    for (const char* b : bar) EXPECT_EQ(game.run(std::string("tap ") + b).rfind("error", 0), 0u) << b;
    // Both starting hints are left: the review tapped during play costs none, and the taps after
    // the escape did nothing.
    EXPECT_EQ(game.q("record.tipsNum"), 2);
    EXPECT_EQ(game.q("root.panels"), Json::array());
    // Room 18 has no next room in which the bar could come back to life.
    if (room == 18) continue;
    ASSERT_EQ(game.run("tap play_btn"), "ok");
    ASSERT_TRUE(game.until("play"));
    EXPECT_EQ(game.run("tap hint_mc/review"), "ok") << "the next room's bar is live again";
  }
}

TEST(RoomClear, InRoomClampsARoomPastTheLast) {
  ShellGame game;
  game.toTitle();
  // Set by hand, since the buttons stop at 18. The clamp comes before the native call, which
  // therefore also reports 18.
  game.main()->play_room_number = 19;
  game.main()->inRoom();
  EXPECT_EQ(game.main()->play_room_number, 18);
  EXPECT_EQ(game.nativeCalls(), std::vector<Json>{call("kyt_startLevel", "18")});
}

TEST(FinalClear, RecordsEighteenAndLeadsBackToTheTitleOnly) {
  ShellGame game(withSeed({{"complete_number", 17}}));
  clearRoom(game, 18);
  EXPECT_EQ(game.q("record.complete_number"), 18);
  EXPECT_EQ(game.q("obj.error_mc.visible"), false);
  game.nativeCalls();
  ASSERT_EQ(game.run("tap back_btn"), "ok");
  EXPECT_EQ(game.q("screen"), "title");
  EXPECT_EQ(game.q("sounds"), Json::array({"se_door_close"}));
  EXPECT_EQ(game.q("main.play_room_number"), 18);
  EXPECT_EQ(game.nativeCalls(), std::vector<Json>{}) << "no level finish, advert or rating";
  EXPECT_EQ(game.q("root.panels"), Json::array());
}

TEST(SaveNotice, AFailedFlushShowsTheNoticeAndPlayGoesOn) {
  ShellGame game(withSeed({{"complete_number", 1}}));
  game.toTitle();
  game.playOffered();
  // Switched on only after room entry, because entering a higher room stores maxLevel and would
  // meet the fault too early.
  ASSERT_EQ(game.run("fault flush on"), "ok");
  ASSERT_EQ(game.run("tap fixture_escape_btn"), "ok");
  EXPECT_EQ(game.q("obj.error_mc.visible"), true);
  // The notice starts folded on frame 1; error_btn opens it to the error label, and closing
  // returns it to empty and hides it.
  EXPECT_EQ(game.q("obj.error_mc.frame"), 1);
  EXPECT_EQ(game.q("main.complete_number"), 2) << "the run treats the room as cleared";
  game.q("sounds");
  ASSERT_EQ(game.run("tap error_btn"), "ok");
  EXPECT_EQ(game.q("obj.error_mc.label"), "error");
  EXPECT_EQ(game.q("sounds"), Json::array({"se_btn_click02"}));
  ASSERT_EQ(game.run("tap error_mc/close_btn"), "ok");
  EXPECT_EQ(game.q("obj.error_mc.label"), "empty");
  EXPECT_EQ(game.q("obj.error_mc.visible"), false);
  EXPECT_EQ(game.q("sounds"), Json::array({"se_btn_cancel"}));
  ASSERT_EQ(game.run("tap play_btn"), "ok");
  EXPECT_TRUE(game.until("in_play"));
  // Two clears in memory lead to room 3 even though the flush failed.
  EXPECT_EQ(game.q("obj.play_mc.frame"), 3);
}

TEST(SaveNotice, TheCheckReadsTheStorageNotTheRecordInMemory) {
  // With maxLevel at 18 and room 3 replayed, the game has no value to raise. Raising one would
  // store the record and could put the lost clears back before the check reads the file.
  ShellGame game(withSeed({{"complete_number", 5}, {"maxLevel", 18}}));
  game.toTitle();
  // The stored file loses the clears behind the game's back; memory still says 5.
  std::ofstream(recordFile(game.dataDir())) << R"({"complete_number": 0, "tipsNum": 2})";
  ASSERT_EQ(game.run("tap rooms_btn"), "ok");
  ASSERT_EQ(game.run("tap r3_btn/room_btn"), "ok");
  ASSERT_TRUE(game.until("play"));
  ASSERT_EQ(game.run("tap fixture_escape_btn"), "ok");
  // Memory says 5 and the file 0, so a check against memory would find room 3 cleared and show no
  // notice.
  EXPECT_EQ(game.q("record.complete_number"), 5);
  EXPECT_EQ(game.q("obj.error_mc.visible"), true);
}

TEST(SaveNotice, FinalClearShowsItToo) {
  ShellGame game(withSeed({{"complete_number", 17}}));
  game.toTitle();
  game.playOffered();
  ASSERT_EQ(game.run("fault flush on"), "ok");
  ASSERT_EQ(game.run("tap fixture_escape_btn"), "ok");
  EXPECT_EQ(game.q("obj.error_mc.visible"), true);
  // The notice does not block the way out: the back button still works while it is showing.
  ASSERT_EQ(game.run("tap back_btn"), "ok");
  EXPECT_EQ(game.q("screen"), "title");
  EXPECT_EQ(game.q("main.play_room_number"), 18);
}
