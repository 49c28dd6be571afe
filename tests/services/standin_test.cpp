// Our stand-in component: the scenario file, the call record, flags, and its own screens in the window.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "fixture.hpp"
#include "rt/app.hpp"
#include "services/GameDispatcher.hpp"
#include "services/GameEvent.hpp"
#include "services/KytSDKInterface.hpp"

namespace {

using rt::Json;
using svctest::World;

TEST(Scenario, MembersAndTheirDefaults) {
  std::vector<std::string> problems;
  ServicesScenario d = ServicesScenario::fromJson(Json::object(), problems);
  EXPECT_EQ(d.init, std::optional<std::string>(""));
  EXPECT_EQ(d.login, ServicesScenario::defaultLogin());
  EXPECT_EQ(d.video, std::optional<std::string>(R"({"videoResult":1})"));
  EXPECT_EQ(d.delay, 1);
  EXPECT_FALSE(d.exitQuits);
  ServicesScenario s = ServicesScenario::fromJson(
      Json::parse(R"({"init": "never", "login": {"payload": "{broken"}, "flags": {"kyt_getRateFlag": 1},
                     "video": {"videoResult": 0}, "delay": 4, "exit": "quit"})"),
      problems);
  EXPECT_EQ(problems, std::vector<std::string>{});
  // The word never is stored as nullopt, which keeps it apart from every payload string, malformed
  // ones included.
  EXPECT_EQ(s.init, std::nullopt);
  // A payload is kept as raw text and not parsed here, so broken JSON passes without a problem and
  // can be handed on to the login parser.
  EXPECT_EQ(s.login, std::optional<std::string>("{broken"));
  EXPECT_EQ(s.flags, (Json{{"kyt_getRateFlag", 1}}));
  // A video object is stored as compact text: the space after the colon in the input is gone.
  EXPECT_EQ(s.video, std::optional<std::string>(R"({"videoResult":0})"));
  EXPECT_EQ(s.delay, 4);
  EXPECT_TRUE(s.exitQuits);
  // A valid default login parses into a successful login result.
  auto login = KytLoginResult::fromJson(Json::parse(*d.login));
  // The lines below dereference the result, so a failed parse has to end the test here.
  ASSERT_TRUE(login);
  EXPECT_TRUE(login->isSuc());
  EXPECT_FALSE(login->token().empty());
}

TEST(Scenario, BadMembersAreReportedAndKeepTheirDefaults) {
  // Each text has one fault, paired with the beginning of the report it must cause. Delay appears
  // twice, once out of range and once of the wrong type.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"init": 3})", "init:"},          {R"({"login": "maybe"})", "login:"},
      {R"({"flags": [1]})", "flags:"},      {R"({"video": 5})", "video:"},
      {R"({"delay": -2})", "delay:"},       {R"({"delay": "soon"})", "delay:"},
      {R"({"exit": "run"})", "exit:"},      {R"([1])", "expected a JSON object"},
  };
  for (auto& [text, problem] : cases) {
    std::vector<std::string> problems;
    ServicesScenario s = ServicesScenario::fromJson(Json::parse(text), problems);
    ASSERT_EQ(problems.size(), 1u) << text;
    // rfind with position 0 can match only at the start, so a result of 0 means the report begins
    // with the expected text.
    EXPECT_EQ(problems[0].rfind(problem, 0), 0u) << problems[0];
    // This holds for the row with -2 as well: a bad delay is dropped for the default 1, not
    // clamped.
    EXPECT_EQ(s.delay, 1);
    EXPECT_EQ(s.login, ServicesScenario::defaultLogin());
  }
}

// A FIFO given as --services once hung the start.
TEST(Scenario, AFileThatIsMissingOrMalformedGivesTheDefaults) {
  std::string dir = svctest::freshDir("scenario");
  // The text breaks off after a readable delay of 3. The default 1 expected below shows that
  // nothing is taken from a half-read file.
  std::ofstream(dir + "/bad.json") << "{\"delay\": 3,";
  // Brackets balance, so this is valid JSON; its 300 nested arrays are refused only for passing
  // the depth limit of 256.
  std::ofstream(dir + "/deep.json") << "{\"delay\": 3, \"x\": " + std::string(300, '[') + std::string(300, ']') + "}";
  // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so the
  // loader has to look at the file type before it opens the path.
  ASSERT_EQ(::mkfifo((dir + "/fifo.json").c_str(), 0600), 0);
  const std::pair<std::string, std::string> cases[] = {
      {"absent.json", "cannot be read (no such file)"},
      {"bad.json", "not a services scenario (parse error at line 1"},
      {"deep.json", "not a services scenario (nested deeper than 256"},
      {"fifo.json", "not a services scenario (not a regular file)"},
  };
  for (const auto& [name, problem] : cases) {
    std::vector<std::string> problems;
    std::string path = dir + "/" + name;
    ServicesScenario s = ServicesScenario::load(path, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind(path + ": " + problem, 0), 0u) << problems[0];
    EXPECT_EQ(s.delay, 1);
  }
  std::filesystem::remove_all(dir);
}

TEST(StandIn, FlagsComeFromTheScenarioAndDefaultToFalse) {
  // One flag is a string and one a boolean: kyt_getIntersFlag hands the string back unconverted.
  World w(Json{{"flags", {{"kyt_getIntersFlag", "1"}, {"kyt_isSupportExit", true}}}});
  KytSDKInterface* b = KytSDKInterface::getInstance();
  EXPECT_EQ(b->kyt_getIntersFlag(), "1");
  EXPECT_TRUE(b->isSupportExit());
  EXPECT_EQ(b->kyt_getVideoFlag(), false);
  EXPECT_EQ(b->kyt_getRateFlag(), false);
  EXPECT_FALSE(b->isSupportLogout());
}

TEST(StandIn, RecordsCallsWithTheirArgumentAndAnswersLogout) {
  World w;
  // Reading the calls also empties the record, so this discards what start-up left and the next
  // read holds only the two calls made below.
  w.query("calls");
  KytSDKInterface::getInstance()->logout();
  SDKManager::getInstance()->showToast("你好");
  // Each bridge call writes its log line first, giving two entries a call. Logout has no argument,
  // and its entry then has no arg key at all.
  EXPECT_EQ(w.query("calls"), Json::parse(R"([
      {"name":"kyt_log","arg":"logout called in extension"}, {"name":"kyt_logout"},
      {"name":"kyt_log","arg":"kyt_toast called in extension"}, {"name":"kyt_toast","arg":"你好"}])"));
  EXPECT_EQ(w.standIn().toasts(), std::vector<std::string>{"你好"});
  // The logout answer is looked for only after a tick, in keeping with the default delay of 1.
  w.run("tick");
  EXPECT_EQ(w.standIn().logLines().back(), "登出......");
}

// Every call, log line and toast was once kept for the whole session, read or not (22 MB after 300,000
// events in the window).
TEST(StandIn, KeepsItsRecordsOnlyWhenAskedAndThenOnlyTheNewest) {
  World w;
  ServicesStandIn::keepRecords(false);
  // Empties the list after recording is off; entries left from start-up would otherwise spoil the
  // check for an empty array.
  w.query("calls");
  for (int i = 0; i < 100; ++i) SDKManager::getInstance()->showToast("t");
  EXPECT_EQ(w.query("calls"), Json::array());
  EXPECT_TRUE(w.standIn().toasts().empty());
  EXPECT_TRUE(w.standIn().logLines().empty());

  ServicesStandIn::keepRecords(true);
  const size_t most = rt::KeptRecord<Json>::kMost;
  // Every round adds one toast, one log line and two calls. The toast and log lists thus just
  // reach kMost, while the calls reach twice that and must shed their oldest entries.
  for (size_t i = 0; i < most; ++i) SDKManager::getInstance()->showToast(std::to_string(i));
  Json calls = w.query("calls");
  ASSERT_EQ(calls.size(), most);  // two calls a toast: the older half gave way
  EXPECT_EQ(calls.back(), Json({{"name", "kyt_toast"}, {"arg", std::to_string(most - 1)}}));
  EXPECT_EQ(calls.front(), Json({{"name", "kyt_log"}, {"arg", "kyt_toast called in extension"}}));
  EXPECT_EQ(w.standIn().toasts().size(), most);
  EXPECT_EQ(w.standIn().logLines().size(), most);
}

TEST(StandIn, HeadlessShowsNothingOfItsOwn) {
  World w;
  // Counted before the three requests, because the root already has children of its own.
  size_t before = w.stage->root()->asContainer()->numChildren();
  SDKManager::getInstance()->showToast("你获得1个提示，请在游戏中查收！");
  SDKManager::getInstance()->onExit();
  SDKManager::getInstance()->kyt_showVideo();
  EXPECT_EQ(w.stage->root()->asContainer()->numChildren(), static_cast<int>(before));
  EXPECT_FALSE(rt::Application::instance().quitRequested());  // exit "stay" by default
}

TEST(Window, AToastShowsForTwoSecondsAndTakesNoTaps) {
  World w(Json::object(), 1, false);
  SDKManager::getInstance()->showToast("你获得1个提示，请在游戏中查收！");
  EXPECT_EQ(w.query("obj.toast_txt.text"), "你获得1个提示，请在游戏中查收！");
  EXPECT_EQ(w.run("tap bar/prompt"), "ok");  // the toast lies over nothing a player needs, and takes no taps
  // The tap above took a tick itself, so this makes 47 and the toast is still up; the next two
  // make 49, and it is gone.
  w.run("tick 46");
  EXPECT_EQ(w.query("obj.toast_txt.visible"), true);
  w.run("tick 2");
  // An unknown target, not a false visible, shows that the toast was removed from the stage and
  // not merely hidden.
  EXPECT_EQ(w.run("print obj.toast_txt.text"), "error 1: unknown target toast_txt");
}

TEST(Window, TheVideoIsModalAndAnswersWhenItEnds) {
  World w(Json::object(), 1, false);
  struct Seen : rt::Owner {
    std::vector<Json> values;
    // The cast is unchecked, so this handler may be registered only for events that are dispatched
    // as GameEvent.
    void on(rt::Event& e) { values.push_back(static_cast<GameEvent&>(e).value); }
  } seen;
  GameDispatcher::dispatcher().addListener(GameEvent::VIDEO_RESULT, &seen, &Seen::on);
  SDKManager::getInstance()->kyt_showVideo();
  EXPECT_NE(w.run("tap bar/prompt").find("covered"), std::string::npos);
  w.run("tick 71");
  EXPECT_TRUE(seen.values.empty());
  // The countdown is on its last number and no answer has gone out yet; two ticks later the
  // listener has exactly one.
  EXPECT_EQ(w.query("obj.count_txt.text"), "1");
  w.run("tick 2");
  EXPECT_EQ(seen.values, std::vector<Json>{"1"});
  EXPECT_EQ(w.run("tap bar/prompt"), "ok");
}

// Without the video the out-of-tips panel offered only 关闭: a desktop player had the two starting hints.
TEST(Window, OutOfHintsOfferedNoVideo) {
  struct Case {
    const char* what;
    bool headless;
    Json scenario;
    bool video;
  };
  // The video flag's default follows the window, and a flag in the scenario overrides it: the last
  // row has a window but still answers false.
  const Case cases[] = {
      {"headless", true, Json::object(), false},
      {"window", false, Json::object(), true},
      {"window, scenario says no", false, Json{{"flags", {{"kyt_getVideoFlag", false}}}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w(c.scenario, 1, c.headless);
    KytSDKInterface* b = KytSDKInterface::getInstance();
    EXPECT_EQ(b->kyt_getVideoFlag(), c.video);
    EXPECT_EQ(b->kyt_getIntersFlag(), false) << "interstitials stay off";
    EXPECT_EQ(b->kyt_getRateFlag(), false) << "the rating prompt stays off";
  }
}

TEST(Window, TheExitDialogStaysOrQuits) {
  World w(Json::object(), 1, false);
  SDKManager::getInstance()->onExit();
  // The same button is tapped again after staying, which proves that the cover went away together
  // with the dialog.
  EXPECT_NE(w.run("tap bar/prompt").find("covered"), std::string::npos);
  EXPECT_EQ(w.run("tap stay_btn"), "ok");
  EXPECT_EQ(w.run("tap bar/prompt"), "ok");
  EXPECT_FALSE(rt::Application::instance().quitRequested());
  SDKManager::getInstance()->onExit();
  SDKManager::getInstance()->onExit();  // the back key twice: still one dialog, gone with one 继续游戏
  EXPECT_EQ(w.run("tap stay_btn"), "ok");
  EXPECT_NE(w.run("print obj.stay_btn.visible").find("unknown target"), std::string::npos);
  SDKManager::getInstance()->onExit();
  EXPECT_EQ(w.run("tap quit_btn"), "ok");
  EXPECT_TRUE(rt::Application::instance().quitRequested());  // the last test to touch it: it cannot be undone
}

}  // namespace
