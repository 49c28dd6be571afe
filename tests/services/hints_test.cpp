// The hint tracker: step marks and hints, room entry, and the walkthrough file with its checks.
#include <gtest/gtest.h>

#include <fstream>

#include "fixture.hpp"
#include "services/Game.hpp"

namespace {

// Runs "p3 g1 e ..." on a fresh tracker in room 4 (10 steps): p = passAnswer, g = getAnswer,
// e = room entry.
std::vector<int> play(const std::string& ops) {
  // The tracker needs no texts, so these tests point to a file that does not exist. The path must
  // be set before the Game is constructed, because construction loads it.
  Game::setHintsFile("/nonexistent");
  Game g;
  // The room has to be chosen first: setCurAnsState sizes the list from currentRoom.
  g.currentRoom = 4;
  g.setCurAnsState();
  // Operations are split at blanks and the number is whatever follows the first letter, so "p-1"
  // passes step -1 and "g10" asks for step 10. A letter other than p or e counts as g.
  std::istringstream in(ops);
  for (std::string op; in >> op;) {
    if (op == "e") g.setCurAnsState();
    else if (op[0] == 'p') g.passAnswer(std::stoll(op.substr(1)));
    else g.getAnswer(std::stoll(op.substr(1)));
  }
  return g.getCurAnswerState();
}

TEST(Tracker, MarksAndHints) {
  using V = std::vector<int>;
  // In the states 0 is open, -1 is passed and 1 is hinted. The first mark on a step wins, so "g5
  // p5" leaves 1 and "p6 g6" leaves -1. Room 4 has steps 0 to 9, which makes 10 the first index
  // out of range.
  const std::pair<const char*, V> cases[] = {
      {"", V(10, 0)},
      {"p0 p9", {-1, 0, 0, 0, 0, 0, 0, 0, 0, -1}},
      {"g2", {0, 0, 1, 0, 0, 0, 0, 0, 0, 0}},
      {"p3 p3 g4 g4", {0, 0, 0, -1, 1, 0, 0, 0, 0, 0}},  // repeats change nothing
      {"g5 p5", {0, 0, 0, 0, 0, 1, 0, 0, 0, 0}},         // hinted stays hinted
      {"p6 g6", {0, 0, 0, 0, 0, 0, -1, 0, 0, 0}},        // done stays done
      {"p10 g10 p-1 g-1 p99", V(10, 0)},                 // out of range: ignored
      {"p1 g2 e", V(10, 0)},                             // room entry starts afresh
  };
  for (auto& [ops, states] : cases) EXPECT_EQ(play(ops), states) << ops;
}

TEST(Tracker, EntryResetsUseCountAndSizesTheListToTheRoom) {
  Game::setHintsFile("/nonexistent");
  Game g;
  // The static pointer refers to the Game just constructed, which is how other code reaches the
  // tracker.
  EXPECT_EQ(Game::_instance, &g);
  EXPECT_TRUE(g.getCurAnswerState().empty());  // before any room: marks do nothing
  g.passAnswer(0);
  // With an empty list there is no open step, and the answer is -1, the same as when all steps are
  // used up.
  EXPECT_EQ(g.nextOpenStep(), -1);
  // Rooms count from 1 while the table counts from 0, hence room - 1.
  for (int room = 1; room <= Game::ROOMS_MAX; ++room) {
    g.currentRoom = room;
    // A value other than 0, so that the check below proves the reset and not just the initial
    // value.
    g.useUint = 3;
    g.setCurAnsState();
    EXPECT_EQ(static_cast<int>(g.getCurAnswerState().size()), Game::STEPS_PER_ROOM[room - 1]);
    EXPECT_EQ(g.useUint, 0);
  }
}

TEST(Tracker, NextHintIsTheLowestOpenStep) {
  Game::setHintsFile("/nonexistent");
  Game g;
  g.currentRoom = 2;
  g.setCurAnsState();
  g.passAnswer(5);
  g.passAnswer(0);
  // Step 0 is passed, so 1 is the lowest open one; the order in which 5 and 0 were marked plays no
  // part.
  EXPECT_EQ(g.nextOpenStep(), 1);
  // Hints steps 1 to 13. Step 5 is already passed and stays so, and with 0 passed as well no step
  // is open.
  for (int i = 1; i < 14; ++i) g.getAnswer(i);
  EXPECT_EQ(g.nextOpenStep(), -1);
}

TEST(Walkthrough, TheGamesFileHoldsEveryRoomsSteps) {
  Game::setHintsFile("/nonexistent");
  Game g;
  // loadAnswers returns the problems it met, so an empty list means the file was accepted.
  EXPECT_EQ(g.loadAnswers(std::string(ER_SOURCE_DIR) + "/assets/hints.json"), std::vector<std::string>{});
  EXPECT_EQ(Game::checkAnswers(g.answerAry), std::vector<std::string>{});
  size_t total = 0;
  for (auto& room : g.answerAry) total += room.size();
  // The sum over all rooms catches a step added to or lost from the file together with its table
  // entry, which the per-room count would not notice.
  EXPECT_EQ(total, 210u);
  EXPECT_EQ(g.roomAnswers(1).at(0), "点一下沙发，走近看看。");
  // Rooms are numbered from 1, so 0 has no texts; 19 likewise gives an empty list and does not
  // throw.
  EXPECT_TRUE(g.roomAnswers(0).empty());
  EXPECT_TRUE(g.roomAnswers(19).empty());
}

// Room 1 given as `room1`, the other rooms taken from the game's file.
std::string withRoom1(const rt::Json& room1) {
  // Starting from the real file keeps the other rooms valid, so the first problem reported is the
  // one planted in room 1.
  std::ifstream in(std::string(ER_SOURCE_DIR) + "/assets/hints.json");
  rt::Json j = rt::Json::parse(in);
  // A null removes the key altogether, which tests a missing room and not one holding null.
  if (room1.is_null()) j["rooms"].erase("1");
  else j["rooms"]["1"] = room1;
  return j.dump();
}

TEST(Walkthrough, ABadFileIsReportedAndEveryRoomKeepsItsStepCount) {
  // One sentence fewer than the 15 that room 1 needs. The lists below that add a single faulty
  // entry therefore have the right count, and only the text check can reject them, at step 15.
  rt::Json fourteen = rt::Json::array();
  for (int i = 0; i < 14; ++i) fourteen.push_back("第" + std::to_string(i) + "步要做的事。");
  rt::Json sixteen = fourteen;
  sixteen.push_back("多出来的一步提示。");
  sixteen.push_back("又多出来的一步。");
  rt::Json shortOne = fourteen;
  shortOne.push_back("短。");
  rt::Json noStop = fourteen;
  noStop.push_back("这一句没有句号");
  rt::Json notText = fourteen;
  notText.push_back(7);
  // The problem is matched as a part of the message. The 300 nested brackets exceed the depth
  // limit of 256 named in the expected text.
  const std::pair<std::string, const char*> cases[] = {
      {"{oops", "not a walkthrough file"},
      {"[1, 2]", "not a walkthrough file"},
      {R"({"rooms": []})", "not a walkthrough file"},
      {R"({"rooms": )" + std::string(300, '[') + std::string(300, ']') + "}", "not a walkthrough file (nested deeper than 256"},
      {withRoom1(nullptr), "room 1: missing or not a list"},
      {withRoom1("text"), "room 1: missing or not a list"},
      {withRoom1(fourteen), "room 1: expected 15 steps, found 14"},
      {withRoom1(sixteen), "room 1: expected 15 steps, found 16"},
      {withRoom1(shortOne), "room 1 step 15: not a sentence"},
      {withRoom1(noStop), "room 1 step 15: not a sentence"},
      {withRoom1(notText), "room 1 step 15: not a sentence"},
  };
  std::string dir = svctest::freshDir("hints");
  for (auto& [text, problem] : cases) {
    std::string path = dir + "/hints.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // Game reads it.
    std::ofstream(path) << text;
    Game::setHintsFile(path);
    Game g;  // reports on standard error; never throws
    std::vector<std::string> problems = g.loadAnswers(path);
    ASSERT_FALSE(problems.empty()) << text;
    // Only the first problem is compared; further ones may follow.
    EXPECT_NE(problems[0].find(problem), std::string::npos) << problems[0];
    // Even when the whole file is rejected, each room keeps its full number of texts, so a step
    // index stays valid for the panels.
    for (int r = 1; r <= Game::ROOMS_MAX; ++r)
      EXPECT_EQ(static_cast<int>(g.roomAnswers(r).size()), Game::STEPS_PER_ROOM[r - 1]) << text;
  }
  std::filesystem::remove_all(dir);
}

TEST(Walkthrough, TextsTheFileLacksShowAPlaceholder) {
  rt::Json fourteen = rt::Json::array();
  for (int i = 0; i < 14; ++i) fourteen.push_back("第" + std::to_string(i) + "步要做的事。");
  std::string dir = svctest::freshDir("hints");
  std::ofstream(dir + "/hints.json") << withRoom1(fourteen);
  Game::setHintsFile(dir + "/hints.json");
  Game g;
  // Index 13 is the last text the file supplies; index 14 is the missing fifteenth step and gets
  // the placeholder.
  EXPECT_EQ(g.roomAnswers(1).at(13), "第13步要做的事。");
  EXPECT_EQ(g.roomAnswers(1).at(14), "仔细观察房间里的每一个角落。");
  // The lambda switches to the game's own file and returns a copy of room 2 from a temporary Game.
  // The tracker g has already loaded its texts, so the switch doesn't affect it, and the match
  // shows that the fault in room 1 left room 2 intact.
  EXPECT_EQ(g.roomAnswers(2), [] {
    Game::setHintsFile(std::string(ER_SOURCE_DIR) + "/assets/hints.json");
    return Game().roomAnswers(2);
  }());
  std::filesystem::remove_all(dir);
}

}  // namespace
