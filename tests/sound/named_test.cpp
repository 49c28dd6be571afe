// Named channels: one play per name and owner, the started log and what plays across the live owners.
#include <gtest/gtest.h>

#include "library.hpp"
#include "rt/sound.hpp"

using rt::NamedSounds;
using rt::SoundRecord;
using Names = std::vector<std::string>;

namespace {

class NamedSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    rt::SoundSystem::install(std::make_unique<rt::HeadlessSound>(&lib));
    rt::SoundSystem::keepLog(true);
    NamedSounds::keepStarted(true);
    // The started log is static and outlives a test; taking it drops what an earlier test left.
    NamedSounds::takeStarted();
  }
  // Runs before the fixture's members go, so the headless system is uninstalled while the library
  // it was given still exists.
  void TearDown() override { rt::SoundSystem::install(nullptr); }
  static rt::SoundSystem& sys() { return rt::SoundSystem::instance(); }
  rt::ArtLibrary lib = standardSounds();
};

TEST_F(NamedSoundsTest, StartsAreKeptOnlyWhenAskedAndThenOnlyTheNewest) {
  NamedSounds owner;
  NamedSounds::keepStarted(false);
  for (int i = 0; i < 100; ++i) owner.play("click", "SE_click");
  EXPECT_TRUE(NamedSounds::takeStarted().empty());
  NamedSounds::keepStarted(true);
  const size_t most = rt::KeptRecord<std::string>::kMost;
  // One start more than the log keeps: with the bound at kMost, the first "click" falls out and
  // "last" is the final entry.
  for (size_t i = 0; i <= most; ++i) owner.play(i == most ? "last" : "click", "SE_click");
  Names started = NamedSounds::takeStarted();
  ASSERT_EQ(started.size(), most);
  EXPECT_EQ(started.back(), "last");
}

TEST_F(NamedSoundsTest, NewPlayOfANameStopsOnlyThatNamesPreviousPlay) {
  NamedSounds room;
  auto first = room.play("se_door_open", "SE_long");
  auto other = room.play("se_lock01", "SE_long");
  auto second = room.play("se_door_open", "SE_long");
  EXPECT_FALSE(sys().playing(first));
  EXPECT_TRUE(sys().playing(second));
  EXPECT_TRUE(sys().playing(other));
  // The replayed name moves behind se_lock01: the list follows the start of the current plays, not
  // the first use of the names.
  EXPECT_EQ(room.playingNames(), (Names{"se_lock01", "se_door_open"}));
  int stops = 0;
  for (const auto& r : sys().log()) stops += r.kind == SoundRecord::Stop;
  EXPECT_EQ(stops, 1);
}

TEST_F(NamedSoundsTest, OwnersKeepTheirOwnNamesAndStops) {
  NamedSounds shell, room;
  shell.play("se_btn_click01", "SE_long");
  room.play("se_btn_click01", "SE_long");
  room.play("bgm_play", "BGM_loop", 0, 9999);
  // The shared name is listed twice, once for each owner.
  EXPECT_EQ(NamedSounds::allPlaying(), (Names{"se_btn_click01", "se_btn_click01", "bgm_play"}));
  room.stopAll();
  EXPECT_EQ(NamedSounds::allPlaying(), (Names{"se_btn_click01"}));
  EXPECT_TRUE(shell.playing("se_btn_click01"));
  EXPECT_FALSE(room.playing("bgm_play"));
}

TEST_F(NamedSoundsTest, StartedLogRunsAcrossOwnersAndEmptiesWhenTaken) {
  NamedSounds shell;
  {
    NamedSounds room;
    room.play("se_item_get", "SE_click");
    shell.play("se_btn_sound", "SE_click");
    // A repeat is logged as a start of its own, and room's entries stay after it is gone.
    room.play("se_item_get", "SE_click");
  }
  EXPECT_EQ(NamedSounds::takeStarted(), (Names{"se_item_get", "se_btn_sound", "se_item_get"}));
  EXPECT_TRUE(NamedSounds::takeStarted().empty());
}

TEST_F(NamedSoundsTest, GoneOwnerLeavesItsPlaysRunningButUnlisted) {
  rt::Channel effect;
  {
    NamedSounds room;
    // The handle is copied out, since the owner ends with the scope and can no longer be asked.
    effect = room.play("se_escape", "SE_long");
  }
  EXPECT_TRUE(sys().playing(effect));
  EXPECT_TRUE(NamedSounds::allPlaying().empty());
}

TEST_F(NamedSoundsTest, PlayThatGetsNoChannelKeepsNothing) {
  NamedSounds room;
  room.play("se_gacha", "SE_long");
  // The failed play still ends the earlier one and clears the name, so the next play has nothing
  // to stop.
  EXPECT_FALSE(room.play("se_gacha", "SE_missing"));
  EXPECT_FALSE(room.playing("se_gacha"));
  size_t before = sys().log().size();
  room.play("se_gacha", "SE_click");
  EXPECT_EQ(sys().log().size(), before + 1) << "nothing left to stop";
  // Three plays but two entries: the one with no channel is not logged as started.
  EXPECT_EQ(NamedSounds::takeStarted(), (Names{"se_gacha", "se_gacha"}));
}

TEST_F(NamedSoundsTest, EndedPlayIsNoLongerPlaying) {
  NamedSounds room;
  room.play("se_click", "SE_click");
  // Headless plays advance with tick(), with no real waiting; three ticks are enough to pass the
  // click's 100 ms.
  for (int i = 0; i < 3; ++i) sys().tick();
  EXPECT_FALSE(room.playing("se_click"));
  EXPECT_TRUE(room.playingNames().empty());
}

}  // namespace
