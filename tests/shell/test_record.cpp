// The save record: reading its keys with defaults and ranges, the start-up defaults, damaged records.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "rt/record.hpp"
#include "shell/MainContent.hpp"
#include "shell/SaveRecord.hpp"
#include "shell_game.hpp"

using rt::Json;

namespace {
// Turns the discarded mark into a null pointer, which stands for a key that is not in the record.
// A stored JSON null still gives a real pointer, so the two cases are tested apart. The pointer
// refers to the argument, so it must be a value that outlives the call.
const Json* opt(const Json& v) { return v.is_discarded() ? nullptr : &v; }
const Json ABSENT = Json(Json::value_t::discarded);

// Parses without exceptions: a missing, empty or broken file gives a discarded value.
Json storedFile(const std::string& dataDir) {
  std::ifstream in(recordFile(dataDir));
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str(), nullptr, false);
}
}  // namespace

TEST(SaveRecordValues, RoomCountsAreClampedWithTheirDefaults) {
  // Both readers cut fractions (5.7 gives 5) and cap at 18, but their floors differ: -3 gives 0
  // cleared rooms and level 1. A boolean, a text, a null or an array counts as no number and takes
  // the same defaults as an absent key.
  struct Row {
    Json v;
    int complete, maxLevel;
  } rows[] = {
      {ABSENT, 0, 1}, {Json("abc"), 0, 1}, {Json(true), 0, 1}, {Json(nullptr), 0, 1}, {Json(0), 0, 1},
      {Json(5), 5, 5}, {Json(5.7), 5, 5}, {Json(-3), 0, 1}, {Json(25), 18, 18}, {Json(1e300), 18, 18},
      {Json(18), 18, 18}, {Json::array({3}), 0, 1},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(SaveRecord::completeNumber(opt(r.v)), r.complete) << r.v.dump();
    EXPECT_EQ(SaveRecord::maxLevel(opt(r.v)), r.maxLevel) << r.v.dump();
  }
}

TEST(SaveRecordValues, TextsReadAsIntegersTheGameWay) {
  // The whole text has to be a number: spaces around it are accepted, but "2x" gives 0. Fractions
  // are cut towards zero, so -2.5 gives -2. Infinity and NaN give 0, while the finite 1e20 is held
  // at INT_MAX.
  struct Row {
    Json v;
    int n;
  } rows[] = {{"1", 1},   {"2", 2},     {"0", 0},    {"-1", -1}, {"abc", 0},    {"", 0},
              {" 3 ", 3}, {"1.9", 1},   {"inf", 0},  {"nan", 0}, {"2x", 0},     {nullptr, 0},
              {4, 4},     {-2.5, -2},   {"1e20", INT_MAX}};
  for (const Row& r : rows) EXPECT_EQ(intFromValue(r.v), r.n) << r.v.dump();
}

TEST(SaveRecordStartUp, FreshRecordTakesTheDefaultsAndStoresOnlyTheHints) {
  ShellGame game;
  game.toTitle();
  EXPECT_EQ(game.q("record.tipsNum"), 2);
  EXPECT_EQ(game.q("record.maxLevel"), 1);
  EXPECT_EQ(game.q("record.evaluate"), false);
  EXPECT_EQ(game.q("record.complete_number"), nullptr);
  EXPECT_EQ(game.q("record.sound_mute"), nullptr);
  // No sound_mute key is stored, and its absence means that sound is on.
  EXPECT_EQ(game.q("volume"), 0.8);
  // tipsNum is flushed at once; maxLevel and evaluate wait for the next flush.
  Json stored = storedFile(game.dataDir());
  // The -1 fallback keeps a missing key apart from a stored 2.
  EXPECT_EQ(stored.value("tipsNum", -1), 2);
  EXPECT_FALSE(stored.contains("maxLevel"));
  EXPECT_FALSE(stored.contains("evaluate"));
}

TEST(SaveRecordStartUp, StoredZeroHintsStayZero) {
  ShellGame game(withSeed({{"tipsNum", 0}, {"maxLevel", 4}}));
  game.toTitle();
  // Zero is a valid count. Only an absent or unusable value is replaced by the default of 2.
  EXPECT_EQ(game.q("record.tipsNum"), 0);
  EXPECT_EQ(game.q("record.maxLevel"), 4);
}

TEST(SaveRecordStartUp, ValuesOfTheWrongKindTakeDefaultsWithOneNotice) {
  // Capturing starts before the game is built, so a notice given at any point up to the title is
  // caught.
  testing::internal::CaptureStderr();
  ShellGame game(withSeed({{"complete_number", "abc"}, {"maxLevel", 99}, {"tipsNum", -3},
                           {"evaluate", "yes"}, {"sound_mute", 7}}));
  game.toTitle();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(game.main()->complete_number, 0);
  // Out-of-range numbers are not all treated alike: level 99 is capped at 18, but a hint count of
  // -3 goes back to the default 2 rather than to 0.
  EXPECT_EQ(game.q("record.maxLevel"), 18);
  EXPECT_EQ(game.q("record.tipsNum"), 2);
  EXPECT_EQ(game.q("record.evaluate"), false);
  EXPECT_EQ(game.q("record.sound_mute"), nullptr);
  EXPECT_EQ(game.q("volume"), 0.8);
  EXPECT_EQ(game.q("main.play_room_number"), 1);
  size_t first = err.find("wrong kind");
  ASSERT_NE(first, std::string::npos) << err;
  EXPECT_EQ(err.find("wrong kind", first + 1), std::string::npos) << "one notice only:\n" << err;
  // The single notice has to name all five keys, so the problems are gathered before it is
  // printed.
  for (const char* key : {"complete_number", "maxLevel", "tipsNum", "evaluate", "sound_mute"})
    EXPECT_NE(err.find(key), std::string::npos) << key;
}

// A huge stored count wrapped negative after one reward and showed as "1e+20" on the hint button.
TEST(SaveRecordStartUp, HugeHintCountWrappedOnAReward) {
  // A notice is due when the value read differs from the stored one: 2.5 is read as 2 with a
  // notice, while 999999 is exactly the limit and passes silently.
  struct Row {
    Json stored;
    int read;
    bool notice;
  } rows[] = {{3000000000LL, 999999, true}, {1e20, 999999, true}, {999999, 999999, false}, {2.5, 2, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.stored.dump());
    testing::internal::CaptureStderr();
    ShellGame game(withSeed({{"tipsNum", r.stored}}));
    game.toTitle();
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(game.q("record.tipsNum"), r.read);
    EXPECT_EQ(err.find("tipsNum (") != std::string::npos, r.notice) << err;
    ASSERT_EQ(game.run(R"(status OnPlayVideoSuc {"videoResult":1})"), "ok");
    EXPECT_EQ(game.q("record.tipsNum"), std::min(r.read + 1, 999999)) << "a reward saturates";
  }
}

TEST(SaveRecordStartUp, ClampedClearCountsStillEnterARoom) {
  // The offered room is the clamped clear count plus one, at most 18: 25 becomes 18 and stays at
  // 18, 7.5 becomes 7 and offers 8, -4 becomes 0 and offers 1. The text "9" is not taken as a
  // number here, so it counts as 0.
  struct Row {
    Json complete;
    int offered;
  } rows[] = {{25, 18}, {7.5, 8}, {-4, 1}, {"9", 1}};
  for (const Row& r : rows) {
    ShellGame game(withSeed({{"complete_number", r.complete}}));
    game.toTitle();
    EXPECT_EQ(game.q("main.play_room_number"), r.offered) << r.complete.dump();
    game.playOffered();
    EXPECT_EQ(game.q("obj.play_mc.frame"), r.offered) << r.complete.dump();
  }
}

TEST(SaveRecordStartUp, DamagedFileIsKeptAsideAndTheGameStartsFresh) {
  // The JSON breaks off after a colon, so it cannot be parsed, although the clear count of 4
  // before it is readable. That 4 must not be taken over.
  const std::string garbage = "{\"complete_number\": 4, \"tipsNum\":";
  testing::internal::CaptureStderr();
  ShellGame game(withFile(garbage));
  game.toTitle();
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(game.q("record.tipsNum"), 2);
  EXPECT_EQ(game.main()->complete_number, 0);
  int kept = 0;
  for (auto& f : std::filesystem::directory_iterator(game.dataDir())) {
    if (f.path().string().find("damaged") == std::string::npos) continue;
    std::ifstream in(f.path());
    std::stringstream text;
    text << in.rdbuf();
    // The copy set aside must match the damaged text byte for byte.
    EXPECT_EQ(text.str(), garbage);
    ++kept;
  }
  EXPECT_EQ(kept, 1);
  EXPECT_NE(err.find("damaged"), std::string::npos) << err;
}

TEST(SaveRecordStartUp, ReportsTheGameEntryAndThePlayersLevelAndHints) {
  ShellGame game(withSeed({{"maxLevel", 6}, {"tipsNum", 3}}));
  // Stopping at load_data rather than at the title also checks that both reports are out by then.
  ASSERT_TRUE(game.until("load_data"));
  std::vector<Json> sent;
  for (auto& c : game.q("calls"))
    if (c["name"] == "kyt_submitExtraData" || c["name"] == "kyt_setUserInfo") sent.push_back(c);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["name"], "kyt_submitExtraData");
  // The argument is itself JSON text inside the call's JSON, so it is parsed a second time.
  EXPECT_EQ(Json::parse(sent[0]["arg"].get<std::string>())["dataType"], 3);
  EXPECT_EQ(sent[1]["name"], "kyt_setUserInfo");
  // The level and the hints are sent as texts, "6" and "3", not as numbers.
  EXPECT_EQ(Json::parse(sent[1]["arg"].get<std::string>()),
            Json({{"user_level", "6"}, {"user_buff", "3"}, {"user_coin", "0"}}));
}
