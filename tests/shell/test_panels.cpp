// The how-to panel's pages and the option menu: its sound switch and its way back to the title.
#include <gtest/gtest.h>

#include "rt/sound.hpp"
#include "shell/MainContent.hpp"
#include "shell_game.hpp"

using rt::Json;

namespace {
// The volume each play of an asset was heard at, in order.
std::vector<double> heardVolumes(const std::string& asset) {
  // Reads the backend's own log, where assets keep their capitals ("SE_btn_sound"), while the
  // "sounds" query reports them in lower case. Callers compare the whole vector, so plays from an
  // earlier game must not be in the log.
  std::vector<double> out;
  for (auto& r : rt::SoundSystem::instance().log())
    if (r.kind == rt::SoundRecord::Play && r.asset == asset) out.push_back(r.volume);
  return out;
}
}  // namespace

TEST(HowToPlay, PagesTurnInALoopAndReopenOnPageOne) {
  ShellGame game;
  game.toTitle();
  EXPECT_EQ(game.q("obj.howto_mc.visible"), false);
  EXPECT_EQ(game.q("obj.howto_mc.label"), "wait");
  // All steps run in one game, so each starts on the page the previous one left. Prev on p1 wraps
  // to p3 and next on p3 wraps to p1. Closing on p2 and opening again gives p1, so the page is not
  // remembered.
  struct Step {
    const char* tap;
    const char* label;
    const char* sound;
  } steps[] = {
      {"howto_btn", "p1", "se_btn_click02"}, {"prev_btn", "p3", "se_btn_click02"},
      {"next_btn", "p1", "se_btn_click02"},  {"next_btn", "p2", "se_btn_click02"},
      {"close_btn", "wait", "se_btn_cancel"}, {"howto_btn", "p1", "se_btn_click02"},
  };
  for (const Step& s : steps) {
    ASSERT_EQ(game.run(std::string("tap ") + s.tap), "ok") << s.tap;
    EXPECT_EQ(game.q("obj.howto_mc.label"), s.label) << s.tap;
    EXPECT_EQ(game.q("obj.howto_mc.visible"), std::string(s.label) != "wait") << s.tap;
    // Reading "sounds" gives what was played since the last read, so reading it in each step ties
    // exactly one sound to each tap.
    EXPECT_EQ(game.q("sounds"), Json::array({s.sound})) << s.tap;
  }
  EXPECT_EQ(game.run("wait 30"), "ok");
  EXPECT_EQ(game.q("obj.howto_mc.frame"), 17) << "page 1 pops in and stops";
}

TEST(OptionMenu, TitleButtonOnTheTitleOnlyCloses) {
  ShellGame game;
  game.toTitle();
  ASSERT_EQ(game.run("tap option_menu_mc/open_btn"), "ok");
  EXPECT_EQ(game.q("obj.option_menu_mc.label"), "open");
  EXPECT_EQ(game.q("sounds"), Json::array({"se_btn_click02"}));
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(game.q("obj.app" + std::to_string(i) + "_btn.visible"), false);
  ASSERT_EQ(game.run("tap option_mc/title_btn"), "ok");
  EXPECT_EQ(game.q("obj.option_menu_mc.label"), "close");
  // On the title this button gives the cancel sound and changes no screen. From a room the same
  // button plays the door sound and leaves the room.
  EXPECT_EQ(game.q("sounds"), Json::array({"se_btn_cancel"}));
  EXPECT_EQ(game.q("screen"), "title");
}

TEST(OptionMenu, BothCloseButtonsClose) {
  for (const char* target : {"option_mc/close_btn", "option_menu_mc/close_btn"}) {
    // Each target needs a new game, because the first tap already closes the menu. The two buttons
    // share the name close_btn and only the parent in the path tells them apart.
    ShellGame game;
    game.toTitle();
    ASSERT_EQ(game.run("tap option_menu_mc/open_btn"), "ok");
    ASSERT_EQ(game.run(std::string("tap ") + target), "ok") << target;
    EXPECT_EQ(game.q("obj.option_menu_mc.label"), "close") << target;
  }
}

TEST(OptionMenu, SoundButtonTwiceMutesThenRestoresAndIsHeardOnlyTheSecondTime) {
  ShellGame game;
  game.toTitle();
  ASSERT_EQ(game.run("tap option_menu_mc/open_btn"), "ok");
  EXPECT_EQ(game.q("obj.mute_mc.visible"), false);
  ASSERT_EQ(game.run("tap sound_btn"), "ok");
  EXPECT_EQ(game.q("volume"), 0);
  EXPECT_EQ(game.q("record.sound_mute"), true);
  EXPECT_EQ(game.q("obj.mute_mc.visible"), true);
  ASSERT_EQ(game.run("tap sound_btn"), "ok");
  EXPECT_EQ(game.q("volume"), 0.8);
  EXPECT_EQ(game.q("record.sound_mute"), false);
  EXPECT_EQ(game.q("obj.mute_mc.visible"), false);
  // The volume is switched before the button's sound is played: the first tap sets 0 and plays at
  // 0, the second sets 0.8 and plays at 0.8. With the order reversed the list would be 0.8, 0.
  EXPECT_EQ(heardVolumes("SE_btn_sound"), (std::vector<double>{0, 0.8}));
}

TEST(OptionMenu, MutedRecordShowsTheMarkAndOneTapRestoresSound) {
  ShellGame game(withSeed({{"sound_mute", true}}));
  game.toTitle();
  // The stored mute takes effect at start-up, before the option menu has ever been opened.
  EXPECT_EQ(game.q("volume"), 0);
  ASSERT_EQ(game.run("tap option_menu_mc/open_btn"), "ok");
  EXPECT_EQ(game.q("obj.mute_mc.visible"), true);
  ASSERT_EQ(game.run("tap sound_btn"), "ok");
  EXPECT_EQ(game.q("volume"), 0.8);
  EXPECT_EQ(heardVolumes("SE_btn_sound"), (std::vector<double>{0.8}));
}

TEST(OptionMenu, ReopeningWiresTheSwitchOnce) {
  ShellGame game;
  game.toTitle();
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(game.run("tap option_menu_mc/open_btn"), "ok");
    ASSERT_EQ(game.run("tap option_mc/close_btn"), "ok");
  }
  ASSERT_EQ(game.run("tap option_menu_mc/open_btn"), "ok");
  ASSERT_EQ(game.run("tap sound_btn"), "ok");
  EXPECT_EQ(game.q("record.sound_mute"), true) << "one tap toggles once";
}

TEST(OptionMenu, TitleButtonFromARoomStopsItsMusicSoundsAndClips) {
  ShellGame game;
  game.toTitle();
  game.playOffered();
  ASSERT_EQ(game.run("tap fixture_music_btn"), "ok");
  // The hook must be set here, or the null checks after leaving the room would prove nothing.
  EXPECT_EQ(game.q("main.bgm_play_mc"), 1);
  game.main()->soundPlaySet("se_door_open");  // a sound still running when the menu is used
  // Holding the shared pointer keeps the clip alive after the room is taken down, so it can still
  // be asked whether it plays.
  auto spinner = game.main()->require<rt::Clip>("play_mc")->require<rt::Clip>("room_body_mc")
                     ->require<rt::Clip>("fixture_spinner_mc")->shared_from_this();
  ASSERT_TRUE(spinner->asClip()->isPlaying());
  ASSERT_EQ(game.run("tap option_menu_mc/open_btn"), "ok");
  // Drops the sounds heard so far, so that the next read holds only what the title button played.
  game.q("sounds");
  ASSERT_EQ(game.run("tap option_mc/title_btn"), "ok");
  EXPECT_EQ(game.q("screen"), "title");
  EXPECT_EQ(game.q("main.bgm_play_mc"), nullptr);
  EXPECT_EQ(game.q("sounds"), Json::array({"se_door_close"}));
  // The music and the door-open sound started above must both be gone, leaving only the sound of
  // the way out.
  EXPECT_EQ(game.q("playing"), Json::array({"se_door_close"}));
  EXPECT_FALSE(spinner->asClip()->isPlaying());
  auto& log = rt::SoundSystem::instance().log();
  ASSERT_GE(log.size(), 2u);
  // The order matters: stopping everything comes before the closing door is played. The other way
  // round, the door sound would be cut off at once.
  EXPECT_EQ(log[log.size() - 2].kind, rt::SoundRecord::StopAll);
  EXPECT_EQ(log.back().asset, "SE_door_close");
}

TEST(OptionMenu, TitleButtonBeforeTheMusicStartedStillClearsTheHook) {
  ShellGame game;
  game.toTitle();
  game.playOffered();
  // The room's music button has not been tapped here, so leaving has to work with no music started
  // from it.
  ASSERT_EQ(game.run("tap option_menu_mc/open_btn"), "ok");
  ASSERT_EQ(game.run("tap option_mc/title_btn"), "ok");
  EXPECT_EQ(game.q("screen"), "title");
  EXPECT_EQ(game.q("main.bgm_play_mc"), nullptr);
  EXPECT_EQ(game.main()->bgm_play_mc, nullptr);
}
