// The services facade against the stand-in: the start-up trace, the video outcome, activation volumes.
#include <gtest/gtest.h>

#include <fstream>

#include "fixture.hpp"
#include "services/GameDispatcher.hpp"
#include "services/GameEvent.hpp"

namespace {

using rt::Json;
using svctest::World;

// The calls as "name" or, for log lines, "log:TEXT"; records are left out (their times change).
std::vector<std::string> trace(World& w) {
  std::vector<std::string> out;
  for (const Json& c : w.standIn().takeCalls()) {
    std::string name = c["name"];
    // Only kyt_log keeps its argument; any other call is reduced to its name. A log text is cut at
    // its first brace, so "kyt_setUserInfo called in extension:" followed by an object becomes
    // "log:kyt_setUserInfo called in extension:{...}" and the expectations don't depend on the
    // record's contents.
    if (name != "kyt_log") out.push_back(name);
    else if (std::string t = c["arg"]; t.find("{") == std::string::npos) out.push_back("log:" + t);
    else out.push_back("log:" + t.substr(0, t.find("{")) + "{...}");
  }
  return out;
}

// What the main content's first frame sends, whatever the services have answered by then.
void mainContentStartUp() {
  // The order matters: kMain expects the extra data before the user info.
  SDKManager::getInstance()->submitExtraData(3);
  SDKManager::getInstance()->kyt_setUserInfo("1", "2", "0");
}

// initSDK alone gives these three entries: a log line, the native call, and a log line once it is
// sent.
const std::vector<std::string> kInit = {"log:init called in extension", "kyt_init", "log:发送初始化请求...."};
// Each facade call logs its argument first and then makes the native call, so the entries come in
// pairs.
const std::vector<std::string> kMain = {"log:kyt_submitExtraData called in extension:{...}", "kyt_submitExtraData",
                                        "log:kyt_setUserInfo called in extension:{...}", "kyt_setUserInfo"};
// The login belongs to this group because the facade sends it itself while handling the init
// answer, within the same tick. The level is empty here, so its line has no brace and is compared
// whole.
const std::vector<std::string> kInitAnswer = {"log:接收回调信息", "log:onStatus code:OnInitSuc",
                                              "log:onStatus level:", "log:初始化成功......",
                                              "log:login called in extension", "kyt_login", "log:发送登录请求...."};
// Here the level carries an object, which trace() shortens to {...}.
const std::vector<std::string> kLoginAnswer = {"log:接收回调信息", "log:onStatus code:OnLoginSuc",
                                               "log:onStatus level:{...}", "log:登录成功...."};

// Joins the groups in the order given, so an expected trace reads as the sequence of events.
std::vector<std::string> cat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Nothing is answered inside initSDK, so the first trace holds only outgoing calls. The first tick
// delivers the init answer and sends the login; the login's own answer waits for the second tick.
TEST(StartUp, LoginFollowsInitAnsweredAfterTheMainContentsCalls) {
  World w;
  SDKManager::getInstance()->initSDK();
  mainContentStartUp();
  EXPECT_EQ(trace(w), cat({kInit, kMain}));
  w.run("tick");
  EXPECT_EQ(trace(w), kInitAnswer);
  w.run("tick");
  EXPECT_EQ(trace(w), kLoginAnswer);
}

// The trace is taken once at the end, so it also checks the order between groups: the main
// content's calls fall between the login request and its answer, and neither disturbs the other.
TEST(StartUp, LoginFollowsInitAnsweredBeforeTheMainContentsCalls) {
  World w;
  SDKManager::getInstance()->initSDK();
  w.run("tick");
  mainContentStartUp();
  w.run("tick");
  EXPECT_EQ(trace(w), cat({kInit, kInitAnswer, kMain, kLoginAnswer}));
}

// Without an init answer even the login's log line must be missing after 30 ticks, which shows
// that login depends on the answer and not on elapsed time or on the main content's calls.
TEST(StartUp, AComponentThatNeverAnswersGetsNoLogin) {
  World w(Json{{"init", "never"}});
  SDKManager::getInstance()->initSDK();
  mainContentStartUp();
  w.run("tick 30");
  EXPECT_EQ(trace(w), cat({kInit, kMain}));
}

// With a delay of 5, four ticks bring nothing and the fifth brings the init answer. Login is set
// to "never" so that the last ten ticks stay silent; otherwise its delayed answer would fall among
// them.
TEST(StartUp, TheScenarioDelayHoldsTheAnswerBack) {
  World w(Json{{"delay", 5}, {"login", "never"}});
  SDKManager::getInstance()->initSDK();
  // Drops the calls made by initSDK, so the next trace can be compared with an empty list.
  trace(w);
  w.run("tick 4");
  EXPECT_EQ(trace(w), std::vector<std::string>{});
  w.run("tick");
  EXPECT_EQ(trace(w), kInitAnswer);
  w.run("tick 10");
  EXPECT_EQ(trace(w), std::vector<std::string>{});
}

TEST(StartUp, TheLogFileHoldsTheLinesWithoutTheToken) {
  World w;
  SDKManager::getInstance()->initSDK();
  // Two ticks are needed: one for the init answer, one for the login answer that carries the
  // token.
  w.run("tick 2");
  std::ifstream in(ServicesStandIn::logPath());
  std::stringstream ss;
  ss << in.rdbuf();
  std::string log = ss.str();
  // The two texts must be on neighbouring lines, so the kyt_init call between them leaves no line
  // of its own in the file.
  EXPECT_NE(log.find("init called in extension\n发送初始化请求....\n"), std::string::npos) << log;
  EXPECT_NE(log.find("登录成功....\n"), std::string::npos) << log;
  // The masked form has to be present as well; checking only that "tk_" is absent would also pass
  // if the answer had not been logged at all.
  EXPECT_NE(log.find(R"("token":"***")"), std::string::npos) << log;
  EXPECT_EQ(log.find("tk_"), std::string::npos) << log;
}

// Collects the value of each event in order. The cast to GameEvent is unchecked, so this listener
// may be registered only for events dispatched as GameEvent.
struct Results : rt::Owner {
  std::vector<Json> values;
  void on(rt::Event& e) { values.push_back(static_cast<GameEvent&>(e).value); }
};

// The facade dispatches the result as text, whatever its kind (a Boolean, array or object was dropped
// unheard); the document root turns a positive number into one hint.
TEST(Video, OutcomeIsLoggedAndDispatchedAsText) {
  // Pairs of payload and expected text. 3.0 loses its fraction and gives "3", a missing or null
  // result gives an empty text, and a token nested inside an object result is masked before it is
  // dispatched.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"videoResult":1})", "1"},      {R"({"videoResult":0})", "0"},         {R"({"videoResult":"2"})", "2"},
      {R"({"videoResult":3.0})", "3"},    {R"({"videoResult":-1})", "-1"},       {R"({"other":1})", ""},
      {R"({"videoResult":null})", ""},    {R"({"videoResult":true})", "true"},   {R"({"videoResult":[1]})", "[1]"},
      {R"({"videoResult":{"n":1}})", R"({"n":1})"},
      {R"({"videoResult":{"token":"s"}})", R"({"token":"***"})"},
  };
  Results seen;  // one listener for every case: a listener key reused at a dead owner's address is ignored
  GameDispatcher::dispatcher().addListener(GameEvent::VIDEO_RESULT, &seen, &Results::on);
  for (auto& [payload, text] : cases) {
    World w;
    seen.values.clear();
    trace(w);
    EXPECT_EQ(w.run(std::string("status OnPlayVideoSuc ") + payload), "ok");
    // The expected list holds one JSON string, so a result dispatched as the number 1 would not
    // equal "1", and a second dispatch would fail the comparison too.
    EXPECT_EQ(seen.values, std::vector<Json>{text}) << payload;
    EXPECT_EQ(w.standIn().logLines().back(), std::string("看视频回调.") + text);
  }
}

TEST(Video, ShowVideoIsAnsweredWithTheScenarioOutcome) {
  // An empty scenario answers with "1", a payload text is used as the answer, and "never" must
  // leave the list empty.
  const std::pair<Json, std::vector<Json>> cases[] = {
      {Json::object(), {"1"}},
      {Json{{"video", R"({"videoResult":0})"}}, {"0"}},
      {Json{{"video", "never"}}, {}},
  };
  Results seen;
  GameDispatcher::dispatcher().addListener(GameEvent::VIDEO_RESULT, &seen, &Results::on);
  for (auto& [scenario, values] : cases) {
    World w(scenario);
    seen.values.clear();
    SDKManager::getInstance()->kyt_showVideo();
    EXPECT_TRUE(seen.values.empty());  // never inside the call
    w.run("tick 3");
    EXPECT_EQ(seen.values, values) << scenario.dump();
  }
}

TEST(Activation, VolumesFollowTheRecordsSoundSwitch) {
  World w;
  // The log is kept so that the end of the test can look at each sound action that activation
  // caused.
  rt::SoundSystem::keepLog(true);
  rt::SoundSystem& snd = rt::SoundSystem::instance();
  snd.setVolume(0.8);
  rt::Channel music = snd.play("BGM_play01", 0, -1);
  // Marks where the log stood after the set-up, so the first volume change and the start of the
  // music are not counted below.
  size_t before = snd.log().size();
  SDKManager* sdk = SDKManager::getInstance();
  sdk->handleDeactivate();
  EXPECT_EQ(snd.volume(), 0);
  sdk->handleActivate();
  EXPECT_EQ(snd.volume(), 1);  // not the switch's 0.8
  // The switch is read from the record at activation: with it on, the volume stays at 0 after
  // coming back.
  w.record().set("sound_mute", true);
  sdk->handleDeactivate();
  sdk->handleActivate();
  EXPECT_EQ(snd.volume(), 0);
  w.record().set("sound_mute", false);
  // No deactivation precedes this call, so activation sets the volume from the switch even when
  // the facade was already active.
  sdk->handleActivate();
  EXPECT_EQ(snd.volume(), 1);
  // With no record there is no switch to read, and activation falls back to volume 1 as if the
  // sound were on.
  w.main->share_obj = nullptr;  // launch: the main content has not opened the record yet
  sdk->handleDeactivate();
  sdk->handleActivate();
  EXPECT_EQ(snd.volume(), 1);
  // The music keeps its place: nothing was stopped or started again.
  for (size_t i = before; i < snd.log().size(); ++i) EXPECT_EQ(snd.log()[i].kind, rt::SoundRecord::Volume);
  EXPECT_TRUE(snd.playing(music));
}

TEST(Queries, HintsAndCallsReachTheDriver) {
  World w;
  EXPECT_EQ(w.query("hints.room"), 1);
  EXPECT_EQ(w.query("hints.used"), 0);
  // Room 1 has 15 steps, all open in a new world.
  EXPECT_EQ(w.query("hints.steps"), Json(std::vector<int>(15, 0)));
  // Discards the calls made so far, so the next query shows only those of kyt_startLevel.
  w.query("calls");
  SDKManager::getInstance()->kyt_startLevel("1");
  EXPECT_EQ(w.query("calls"), (Json::parse(R"([{"name":"kyt_log","arg":"kyt_startLevel called in extension:1"},
                                                 {"name":"kyt_startLevel","arg":"1"}])")));
  // The previous query emptied the list.
  EXPECT_EQ(w.query("calls"), Json::array());
  // The 1 in the message is the number World::run hands to runLine.
  EXPECT_EQ(w.run("print hints.nope"), "error 1: unknown query hints.nope");
}

}  // namespace
