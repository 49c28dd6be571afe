// The title's offered room and the room list: looks, locked taps, paging and the remembered page.
#include <gtest/gtest.h>

#include "shell/MainContent.hpp"
#include "shell/RoomList.hpp"
#include "shell_game.hpp"

using rt::Json;

TEST(TitleScreen, OffersTheNextRoomButNeverPastTheLast) {
  struct Row {
    // The offer is the clear count plus one, held at 18: 17 gives 18, and 18 gives 18 again
    // instead of 19.
    int complete, offered;
  } rows[] = {{0, 1}, {17, 18}, {18, 18}};
  for (const Row& r : rows) {
    ShellGame game(withSeed({{"complete_number", r.complete}}));
    game.toTitle();
    EXPECT_EQ(game.q("main.play_room_number"), r.offered) << r.complete;
    EXPECT_EQ(game.q("obj.title_mc/image_mc.frame"), r.offered) << r.complete;
  }
}

TEST(TitleScreen, ReturningFromTheListRecomputesTheOfferedRoom) {
  ShellGame game(withSeed({{"complete_number", 4}}));
  game.toTitle();
  ASSERT_EQ(game.run("tap rooms_btn"), "ok");
  EXPECT_EQ(game.q("screen"), "rooms");
  EXPECT_EQ(game.q("sounds"), Json::array({"se_door_open"}));
  // Overwrites the offer with a wrong value, so the 5 expected below can only come from working it
  // out again as 4 + 1.
  game.main()->play_room_number = 2;
  ASSERT_EQ(game.run("tap back_btn"), "ok");
  EXPECT_EQ(game.q("screen"), "title");
  EXPECT_EQ(game.q("sounds"), Json::array({"se_door_close"}));
  EXPECT_EQ(game.q("main.play_room_number"), 5);
}

namespace {
// The frame of each slot on the page shown: 1 locked, 2 cleared, 3 next.
std::vector<int> looks(ShellGame& g) {
  std::vector<int> out;
  for (int n = 1; n <= 9; ++n) out.push_back(g.q("obj.r" + std::to_string(n) + "_btn.frame").get<int>());
  return out;
}
}  // namespace

TEST(RoomList, SlotsShowClearedNextAndLockedOnBothPages) {
  using V = std::vector<int>;
  // V(9, 1) with round brackets is nine slots of look 1, whereas braces would make a list of two
  // numbers. With 9 rooms cleared the next one is room 10, the first slot of page two. With 18
  // cleared there is no next slot at all.
  struct Row {
    int complete;
    V page1, page2;
  } rows[] = {
      {0, V{3, 1, 1, 1, 1, 1, 1, 1, 1}, V(9, 1)},
      {9, V(9, 2), V{3, 1, 1, 1, 1, 1, 1, 1, 1}},
      {18, V(9, 2), V(9, 2)},
  };
  for (const Row& r : rows) {
    ShellGame game(withSeed({{"complete_number", r.complete}}));
    game.toTitle();
    ASSERT_EQ(game.run("tap rooms_btn"), "ok");
    EXPECT_EQ(looks(game), r.page1) << r.complete;
    EXPECT_EQ(game.q("obj.prev_mc.visible"), false);
    // The picture inside a slot follows the room number, not the slot: slot 4 shows frame 4 on
    // page one and 9 + 4 = 13 on page two. The slot's own frame carries only its look.
    EXPECT_EQ(game.q("obj.r4_btn/room_btn/image_mc.frame"), 4);
    ASSERT_EQ(game.run("tap next_mc"), "ok");
    EXPECT_EQ(looks(game), r.page2) << r.complete;
    EXPECT_EQ(game.q("obj.r4_btn/room_btn/image_mc.frame"), 13);
    EXPECT_EQ(game.q("obj.next_mc.visible"), false);
    EXPECT_EQ(game.q("obj.prev_mc.visible"), true);
  }
}

TEST(RoomList, LockedRoomOnlySoundsAndOpenRoomIsEntered) {
  ShellGame game;
  game.toTitle();
  ASSERT_EQ(game.run("tap rooms_btn"), "ok");
  // Drops the sound of opening the list, so that only the locked tap is heard below.
  game.q("sounds");
  ASSERT_EQ(game.run("tap r5_btn/room_btn"), "ok");
  EXPECT_EQ(game.q("sounds"), Json::array({"se_lock01"}));
  EXPECT_EQ(game.q("screen"), "rooms");
  ASSERT_EQ(game.run("tap r1_btn/room_btn"), "ok");
  EXPECT_EQ(game.q("sounds"), Json::array({"se_btn_click01"}));
  // The tap starts the way out of the list, and the room itself is reached only some frames later.
  EXPECT_EQ(game.q("screen"), "out_rooms");
  EXPECT_TRUE(game.until("in_play"));
  EXPECT_EQ(game.q("obj.play_mc.frame"), 1);
}

TEST(RoomList, AClearedRoomCanBeReplayed) {
  ShellGame game(withSeed({{"complete_number", 5}}));
  game.toTitle();
  ASSERT_EQ(game.run("tap rooms_btn"), "ok");
  ASSERT_EQ(game.run("tap r2_btn/room_btn"), "ok");
  // With 5 rooms cleared the offer was room 6. Picking an open slot replaces it by that slot's
  // room.
  EXPECT_EQ(game.q("main.play_room_number"), 2);
  EXPECT_TRUE(game.until("play"));
  EXPECT_EQ(game.q("obj.play_mc.frame"), 2);
}

TEST(RoomList, ReopensOnThePageLastShown) {
  ShellGame game;
  game.toTitle();
  ASSERT_EQ(game.run("tap rooms_btn"), "ok");
  ASSERT_EQ(game.run("tap next_mc"), "ok");
  ASSERT_EQ(game.run("tap back_btn"), "ok");
  ASSERT_EQ(game.run("tap rooms_btn"), "ok");
  // The page number is kept in the main content, not in the list, so it outlasts the closing of
  // the list. Slot 1 of page two is room 10.
  EXPECT_EQ(game.q("main.list_page_num"), 2);
  EXPECT_EQ(game.q("obj.r1_btn/room_btn/image_mc.frame"), 10);
}

TEST(RoomList, PagingWrapsBothWays) {
  ShellGame game;
  game.toTitle();
  ASSERT_EQ(game.run("tap rooms_btn"), "ok");
  // The handlers are called directly because the arrow that would wrap is hidden on the first and
  // last page, so a tap could not reach this case.
  auto* list = game.main()->require<RoomList>("rooms_mc");
  rt::Event tap(rt::ev::TAP);
  struct Row {
    int from;
    bool next;
    int to;
  } rows[] = {{1, true, 2}, {2, true, 1}, {1, false, 2}, {2, false, 1}};
  for (const Row& r : rows) {
    // Each row sets its own starting page, so the rows do not depend on one another.
    game.main()->list_page_num = r.from;
    if (r.next) list->menuListSlideNextCheck(tap);
    else list->menuListSlidePrevCheck(tap);
    EXPECT_EQ(game.main()->list_page_num, r.to) << r.from << (r.next ? " next" : " prev");
    // The first slot shows room (page - 1) * 9 + 1, which is 1 on page one and 10 on page two.
    EXPECT_EQ(game.q("obj.r1_btn/room_btn/image_mc.frame"), (r.to - 1) * 9 + 1);
  }
}
