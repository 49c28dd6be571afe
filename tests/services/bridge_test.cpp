// The channel-services bridge: its native calls and log lines, the records it sends, status callbacks.
#include <gtest/gtest.h>

#include "fixture.hpp"
#include "services/KytSDKInterface.hpp"

namespace {

using rt::Json;
using svctest::FakeServices;
using Bridge = FakeServices;

// Drives the KytSDKInterface singleton against a fake extension context and checks both
// directions: operations going out as native calls, and status callbacks coming in as events.
// Outgoing calls are kept in ctx->calls as a function name with its arguments; log lines travel
// the same way through kyt_log, so they count as calls too. Callbacks enter through onStatus(),
// and Seen records what the bridge raises. SDKManager is a layer on top that reacts to events with
// calls of its own, so tests that count calls during callbacks destroy it first.
KytSDKInterface& bridge() { return *KytSDKInterface::getInstance(); }

TEST_F(Bridge, OneInstanceAndASecondConstructionFails) {
  KytSDKInterface* a = KytSDKInterface::getInstance();
  EXPECT_EQ(a, KytSDKInterface::getInstance());
  EXPECT_EQ(askedType, "");
  EXPECT_EQ(askedId, "com.kyt.sdk.ane");
  // Caught by hand rather than with EXPECT_THROW because the exact message is checked as well.
  try {
    KytSDKInterface second;
    FAIL() << "a second bridge was made";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(),
                 "KytSDKInterface is a singleton class. please use KytSDKInterface.getInstance() to get the only "
                 "instance");
  }
  // The failed construction must leave the first instance registered and unchanged in identity.
  EXPECT_EQ(a, KytSDKInterface::getInstance());
}

// One row of the operation table: running op must produce exactly two calls, a kyt_log carrying
// logLine and then native with arg.
struct OpCase {
  const char* what;
  // A std::function, because some rows capture the local records while others capture nothing.
  std::function<void(KytSDKInterface&)> op;
  const char* native;
  std::string logLine;
  Json arg;  // null: the call has no argument
};

// Every operation: the log line before it, then the native call, misspelled names included.
TEST_F(Bridge, EachOperationLogsThenCallsItsNativeFunction) {
  // Records reach the native side as JSON text, so their rows expect dump() both as the argument
  // and at the end of the log line.
  Json booster{{"booster_item", "hammer"}, {"booster_num", 2}, {"booster_price", 1.5}};
  Json user{{"user_level", "3"}, {"user_buff", "2"}, {"user_coin", "0"}};
  // The names in a row need not agree, so none can be derived from another: login() logs "login"
  // but calls kyt_login. Nor do all calls with an argument log it: kyt_showInters("4") ends its
  // line with ":4", kyt_toast() leaves its text out.
  const OpCase cases[] = {
      {"init", [](auto& b) { b.init(); }, "kyt_init", "init called in extension", nullptr},
      {"login", [](auto& b) { b.login(); }, "kyt_login", "login called in extension", nullptr},
      {"sdkExit", [](auto& b) { b.sdkExit(); }, "kyt_exit", "sdkExit called in extension", nullptr},
      {"toast", [](auto& b) { b.kyt_toast("好"); }, "kyt_toast", "kyt_toast called in extension", "好"},
      {"inters", [](auto& b) { b.kyt_showInters("4"); }, "kyt_showInters", "kyt_showInters called in extension:4", "4"},
      {"intersFlag", [](auto& b) { b.kyt_getIntersFlag(); }, "kyt_getIntersFlag", "kyt_getIntersFlag called in extension", nullptr},
      {"video", [](auto& b) { b.kyt_showVideo(); }, "kyt_showVideo", "kyt_showVideo called in extension", nullptr},
      {"videoFlag", [](auto& b) { b.kyt_getVideoFlag(); }, "kyt_getVideoFlag", "kyt_getVideoFlag called in extension", nullptr},
      {"rate", [](auto& b) { b.kyt_rate(); }, "kyt_rate", "kyt_rate called in extension", nullptr},
      {"start", [](auto& b) { b.kyt_startLevel("7"); }, "kyt_startLevel", "kyt_startLevel called in extension:7", "7"},
      {"finish", [](auto& b) { b.kyt_finishLevel("7"); }, "kyt_finishLevel", "kyt_finishLevel called in extension:7", "7"},
      {"user", [&](auto& b) { b.kyt_setUserInfo(user); }, "kyt_setUserInfo", "kyt_setUserInfo called in extension:" + user.dump(), user.dump()},
      {"rateFlag", [](auto& b) { b.kyt_getRateFlag(); }, "kyt_getRateFlag", "kyt_getRateFlag called in extension", nullptr},
      {"switch", [](auto& b) { b.switchLogin(); }, "kyt_switchLogin", "switchLogin called in extension", nullptr},
      {"supLogout", [](auto& b) { b.isSupportLogout(); }, "kyt_isSupportLogout", "isSupportLogout called in extension", nullptr},
      {"logout", [](auto& b) { b.logout(); }, "kyt_logout", "logout called in extension", nullptr},
      {"supCentre", [](auto& b) { b.isSupportAccountCenter(); }, "kyt_isSupportAccoutCenter", "isSupportAccountCenter called in extension", nullptr},
      {"centre", [](auto& b) { b.showAccountCenter(); }, "kyt_showAccountCenter", "showAccountCenter called in extension", nullptr},
      {"supExit", [](auto& b) { b.isSupportExit(); }, "kyt_isSupportExit", "isSupportExit called in extension", nullptr},
      {"bannerFlag", [](auto& b) { b.kyt_getBannerFlag(); }, "kyt_getBannerFlag", "kyt_getBannerFlag called in extension", nullptr},
      {"banner", [](auto& b) { b.kyt_showBanner(); }, "kyt_showBanner", "kyt_showBanner called in extension", nullptr},
      {"hide", [](auto& b) { b.kyt_hideBanner(); }, "kyt_hideBanner", "kyt_hideBanner called in extension", nullptr},
      {"splash", [](auto& b) { b.kyt_showSplash(); }, "kyt_showSplash", "kyt_showSplash called in extension", nullptr},
      {"splashFlag", [](auto& b) { b.kyt_getSplashFlag(); }, "kyt_getSplashFlag", "kyt_getSplashFlag called in extension", nullptr},
      {"adJudge", [](auto& b) { b.kyt_isAdControlJugde(); }, "kyt_isAdControlJugde", "kyt_isAdControlJugde called in extension", nullptr},
      {"share", [](auto& b) { b.kyt_share(); }, "kyt_share", "kyt_share called in extension", nullptr},
      {"fail", [](auto& b) { b.kyt_failLevel("9"); }, "kyt_failLevel", "kyt_failLevel called in extension:9", "9"},
      {"use", [&](auto& b) { b.kyt_userUseBoosterInfo(booster); }, "kyt_userUseBoosterInfo", "kyt_userUseBoosterInfo called in extension:" + booster.dump(), booster.dump()},
      {"buy", [&](auto& b) { b.kyt_userBuyBoosterInfo(booster); }, "kyt_userBuyBoosterInfo", "kyt_userBuyBoosterInfo called in extension:" + booster.dump(), booster.dump()},
      {"custom", [](auto& b) { b.kyt_userCustomEvent("opened"); }, "kyt_userCustomEvent", "kyt_userCustomEvent called in extension:opened", "opened"},
  };
  for (const OpCase& c : cases) {
    // Cleared for each row, so that calls 0 and 1 below belong to this operation.
    ctx->calls.clear();
    c.op(bridge());
    // An ASSERT, since the lines below index both entries; a wrong count ends the test at that
    // row.
    ASSERT_EQ(ctx->calls.size(), 2u) << c.what;
    EXPECT_EQ(ctx->calls[0].first, "kyt_log") << c.what;
    EXPECT_EQ(ctx->calls[0].second, std::vector<Json>{c.logLine}) << c.what;
    EXPECT_EQ(ctx->calls[1].first, c.native) << c.what;
    // A null arg stands for an empty argument list, not for one argument that is null.
    EXPECT_EQ(ctx->calls[1].second, c.arg.is_null() ? std::vector<Json>{} : std::vector<Json>{c.arg}) << c.what;
  }
}

TEST_F(Bridge, LogSendsOneCallAndNoLineAboutItself) {
  bridge().log("hello");
  // log() is what the other operations use for their own line, so it must not announce itself in
  // turn.
  ASSERT_EQ(ctx->calls.size(), 1u);
  EXPECT_EQ(ctx->calls[0].first, "kyt_log");
  EXPECT_EQ(ctx->calls[0].second, std::vector<Json>{"hello"});
}

TEST_F(Bridge, FlagGettersPassTheNativeResultOnUnchanged) {
  // Sets what the fake returns for a native function. The values differ in kind on purpose: text,
  // a number and an object must all come back as they are, with 0 not turned into false.
  ctx->results["kyt_getIntersFlag"] = "yes";
  ctx->results["kyt_getVideoFlag"] = 0;
  ctx->results["kyt_getRateFlag"] = Json{{"a", 1}};
  ctx->results["kyt_isSupportExit"] = "1";
  EXPECT_EQ(bridge().kyt_getIntersFlag(), "yes");
  EXPECT_EQ(bridge().kyt_getVideoFlag(), 0);
  EXPECT_EQ(bridge().kyt_getRateFlag(), (Json{{"a", 1}}));
  // Unlike the flag getters, the isSupport calls return a bool, so the text "1" becomes true.
  EXPECT_TRUE(bridge().isSupportExit());
  // No result was set for this function, and an absent result counts as no.
  EXPECT_FALSE(bridge().isSupportLogout());  // none
}

TEST(FlagTruth, FalseZeroNoneAndEmptyTextAreNo) {
  // Text is judged by whether it is empty, not by what it says, so "0" and "false" are yes.
  // Objects and arrays are yes even when empty, and negative zero is no like plain zero.
  const std::pair<Json, bool> cases[] = {
      {false, false}, {0, false},    {0.0, false},  {-0.0, false}, {nullptr, false}, {"", false},
      {true, true},   {1, true},     {-1, true},    {0.5, true},   {"0", true},      {"false", true},
      {" ", true},    {Json::object(), true}, {Json::array(), true},
  };
  for (auto& [v, yes] : cases) EXPECT_EQ(kytFlagIsTrue(v), yes) << v.dump();
}

TEST_F(Bridge, SubmissionHoldsNineMembersOfTheirKinds) {
  // Only the kind of submission is passed in; SDKManager fills in the other members itself.
  SDKManager::getInstance()->submitExtraData(KytExtraGameData::TYPE_ENTER_GAME);
  ASSERT_EQ(ctx->names(), (std::vector<std::string>{"kyt_log", "kyt_submitExtraData"}));
  // The argument is one string of JSON text, so it is parsed back before its members can be
  // checked.
  Json sent = Json::parse(ctx->calls[1].second.at(0).get<std::string>());
  ASSERT_EQ(sent.size(), 9u);
  EXPECT_EQ(sent["dataType"], 3);
  EXPECT_EQ(sent["moneyNum"], 100);
  EXPECT_EQ(sent["serverID"], 10);
  // Json compares 3 and 3.0 as equal, so the comparisons above would accept a float; this pins the
  // members to integers.
  for (const char* k : {"dataType", "moneyNum", "serverID"}) EXPECT_TRUE(sent[k].is_number_integer()) << k;
  EXPECT_EQ(sent["roleID"], "role_100");
  EXPECT_EQ(sent["roleName"], "test_112");
  EXPECT_EQ(sent["roleLevel"], "10");
  EXPECT_EQ(sent["serverName"], "server_10");
  std::string t = sent["roleCreateTime"].get<std::string>();
  // Both times carry the same text within one submission.
  EXPECT_EQ(sent["roleLevelUpTime"], t);
  EXPECT_GE(t.size(), 13u);
  // npos means no character other than a digit was found, so the time has no sign, point or space.
  EXPECT_EQ(t.find_first_not_of("0123456789"), std::string::npos);
  // The log line carries the same text that is sent.
  EXPECT_EQ(ctx->logs()[0], "kyt_submitExtraData called in extension:" + ctx->calls[1].second[0].get<std::string>());
}

TEST_F(Bridge, ExtraGameDataKindsAndSubmitGameData) {
  // These numbers are sent as dataType, so renumbering the constants would change the records. The
  // extra parentheses keep the commas inside the braces from splitting the macro's arguments.
  EXPECT_EQ((std::vector<int>{KytExtraGameData::TYPE_SELECT_SERVER, KytExtraGameData::TYPE_CREATE_ROLE,
                              KytExtraGameData::TYPE_ENTER_GAME, KytExtraGameData::TYPE_LEVEL_UP,
                              KytExtraGameData::TYPE_EXIT_GAME}),
            (std::vector<int>{1, 2, 3, 4, 5}));
  KytExtraGameData d;
  d.dataType(KytExtraGameData::TYPE_LEVEL_UP);
  d.roleName("x");
  bridge().submitGameData(d);
  ASSERT_EQ(ctx->names(), (std::vector<std::string>{"kyt_log", "kyt_submitExtraData"}));
  Json sent = Json::parse(ctx->calls[1].second.at(0).get<std::string>());
  // Only two members were set, yet all nine are sent: unset ones are not dropped from the record.
  EXPECT_EQ(sent.size(), 9u);
  EXPECT_EQ(sent["dataType"], 4);
  // rfind() with position 0 tests for a prefix. The line names submitGameData, although the native
  // function is the same one submitExtraData() uses.
  EXPECT_EQ(ctx->logs()[0].rfind("submitGameData called in extension:", 0), 0u);
}

// What each status code raises on the bridge, with the three log lines first.
struct Seen : rt::Owner {
  std::vector<std::string> types;
  std::vector<Json> payloads;
  KytLoginResult login;
  // One handler serves all the event types: the type is always recorded, and the casts pick out
  // the extra data that pay and login events carry.
  void any(rt::Event& e) {
    types.push_back(e.type);
    if (auto* p = dynamic_cast<KytSDKPayEvent*>(&e)) payloads.push_back(p->payObj);
    if (auto* l = dynamic_cast<KytSDKLoginEvent*>(&e)) login = l->loginResult;
  }
  // Only these types are recorded, so an empty types list means that none of them was raised.
  void watch(KytSDKInterface& b) {
    for (const char* t : {KytSDKInterface::ON_INIT_SUC, KytSDKInterface::ON_LOGIN_SUC, KytSDKInterface::ON_LOGOUT,
                          KytSDKInterface::ON_PLAY_VIDEO_SUC, KytSDKInterface::ON_GET_ADS_INFO})
      b.addListener(t, this, &Seen::any);
  }
};

TEST_F(Bridge, StatusCodesRaiseTheirEvents) {
  const std::string login = R"({"isSuc":true,"isSwitchAccount":false,"userID":"u1","sdkUserID":"s1",)"
                            R"("username":"n","sdkUsername":"sn","token":"secret"})";
  // Each row holds the code received, its payload and the event type expected, with nullptr for
  // none. The two names can differ: OnLogout is raised as OnKytLogout, while OnPlayVideoSuc keeps
  // its name. "whatever" and the empty text show that the init and logout codes do not need a JSON
  // payload.
  const std::tuple<const char*, std::string, const char*> cases[] = {
      {"OnInitSuc", "whatever", "OnKytInitSuc"},
      {"OnLoginSuc", login, "OnKytLoginSuc"},
      {"OnLogout", "", "OnKytLogout"},
      {"OnPlayVideoSuc", R"({"videoResult":1})", "OnPlayVideoSuc"},
      {"OnGetAdsInfo", R"({"net":"x"})", "OnGetAdsInfo"},
      {"OnSomethingElse", R"({"a":1})", nullptr},
  };
  for (auto& [code, payload, raised] : cases) {
    // Made anew for each row, so types holds this row's events alone; the earlier recorder is dead
    // and is not called.
    Seen seen;
    SDKManager::destroyInstance();  // only the bridge, no facade reacting with calls of its own
    seen.watch(bridge());
    ctx->calls.clear();
    bridge().onStatus(code, payload);
    ASSERT_GE(ctx->logs().size(), 3u) << code;
    EXPECT_EQ(ctx->logs()[0], "接收回调信息");
    EXPECT_EQ(ctx->logs()[1], std::string("onStatus code:") + code);
    // Exactly three calls means the log lines and nothing else: the bridge answers a callback with
    // no native call of its own.
    EXPECT_EQ(ctx->calls.size(), 3u) << code;
    EXPECT_EQ(seen.types, raised ? std::vector<std::string>{raised} : std::vector<std::string>{}) << code;
  }
}

TEST_F(Bridge, LoginEventCarriesTheSevenProperties) {
  Seen seen;
  seen.watch(bridge());
  // The payload has an eighth member, "extra", which must not stop the login from being accepted.
  bridge().onStatus("OnLoginSuc", R"({"isSuc":true,"isSwitchAccount":true,"userID":"u1","sdkUserID":"s1",)"
                                  R"("username":"n","sdkUsername":"sn","token":"tk","extra":5})");
  ASSERT_EQ(seen.types, std::vector<std::string>{"OnKytLoginSuc"});
  const KytLoginResult& r = seen.login;
  EXPECT_TRUE(r.isSuc());
  EXPECT_TRUE(r.isSwitchAccount());
  EXPECT_EQ((std::vector<std::string>{r.userID(), r.sdkUserID(), r.username(), r.sdkUsername(), r.token()}),
            (std::vector<std::string>{"u1", "s1", "n", "sn", "tk"}));
}

// A payload that does not parse, is no object or has members of the wrong kind: three log lines,
// nothing raised, and the next callback works.
TEST_F(Bridge, MalformedPayloadsRaiseNothingAndLeaveTheBridgeUsable) {
  // The login rows go from text that does not parse, through valid JSON that is no object, to
  // objects with one member of the wrong kind. The last three rows repeat this for the other codes
  // that carry data.
  const std::pair<const char*, const char*> cases[] = {
      {"OnLoginSuc", "{not json"},
      {"OnLoginSuc", ""},
      {"OnLoginSuc", "[1,2]"},
      {"OnLoginSuc", "\"text\""},
      {"OnLoginSuc", "42"},
      {"OnLoginSuc", R"({"isSuc":"yes"})"},
      {"OnLoginSuc", R"({"token":7})"},
      {"OnLoginSuc", R"({"userID":{"a":1}})"},
      {"OnPlayVideoSuc", "{\"videoResult\":"},
      {"OnPlayVideoSuc", "null"},
      {"OnGetAdsInfo", "[]"},
  };
  // One recorder covers the whole loop, since nothing may be raised by any row.
  Seen seen;
  SDKManager::destroyInstance();
  seen.watch(bridge());
  for (auto& [code, payload] : cases) {
    ctx->calls.clear();
    // A parse error has to be dealt with inside onStatus() and must not reach its caller.
    EXPECT_NO_THROW(bridge().onStatus(code, payload)) << payload;
    EXPECT_EQ(ctx->calls.size(), 3u) << payload;
    EXPECT_TRUE(seen.types.empty()) << code << " " << payload;
  }
  // Raising an event on the same recorder also proves that it was attached all along, so the empty
  // lists above mean something.
  bridge().onStatus("OnPlayVideoSuc", R"({"videoResult":1})");
  EXPECT_EQ(seen.types, std::vector<std::string>{"OnPlayVideoSuc"});
}

// A payload that parses is masked at any depth and under any spelling of the name, and written back
// as JSON; one that does not parse keeps the textual mask.
TEST_F(Bridge, LevelLogLineHidesTheToken) {
  // Written back, an object has its members in sorted order and no spaces, which is why "n" comes
  // before "userID" in the fourth row. Only member names count: the value "token" stays. A token
  // that is itself an object is replaced whole. In the cut-off row the mask closes the quote but
  // adds no brace.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"isSuc":true, "token":"abc123","userID":"u1"})", R"({"isSuc":true,"token":"***","userID":"u1"})"},
      {R"({"token" : "a\"b\\","x":1})", R"({"token":"***","x":1})"},
      {R"({"token":12345})", R"({"token":"***"})"},
      {R"({"userID":"token","n":{"token":"deep"}})", R"({"n":{"token":"***"},"userID":"token"})"},
      {R"({"tok\u0065n":"escaped"})", R"({"token":"***"})"},
      {R"({"a":[{"b":{"token":"nested"}}],"token":{"token":"x"}})", R"({"a":[{"b":{"token":"***"}}],"token":"***"})"},
      {R"({"token":"cut off)", R"({"token":"***")"},
      {R"({"videoResult":1})", R"({"videoResult":1})"},
      {"plain text", "plain text"},
  };
  for (auto& [payload, logged] : cases) {
    ctx->calls.clear();
    bridge().onStatus("OnLoginSuc", payload);
    // Entry 2 is the last of the three log lines. It is written even for payloads that do not
    // parse, such as "plain text".
    EXPECT_EQ(ctx->logs().at(2), "onStatus level:" + logged) << payload;
  }
}

TEST(NoComponent, CallsDoNothingWithoutAContext) {
  SDKManager::destroyInstance();
  // With no provider the bridge comes up without a context, and the calls below must then do
  // nothing rather than fail.
  rt::installExtensionProvider(nullptr);
  KytSDKInterface* b = KytSDKInterface::getInstance();
  EXPECT_EQ(b->extensionContext(), nullptr);
  b->init();
  // With no context the getter gives a null Json, which kytFlagIsTrue() reads as no.
  EXPECT_TRUE(b->kyt_getVideoFlag().is_null());
  b->onStatus("OnLoginSuc", "{}");
  SDKManager::destroyInstance();
}

// A video payload 5,000 deep once overflowed the stack in the bridge.
TEST_F(Bridge, APayloadNestedTooDeepIsRefusedWithOneLine) {
  Seen seen;
  SDKManager::destroyInstance();
  seen.watch(bridge());
  // The brackets are balanced, so the payload is valid JSON and its depth is the only reason to
  // refuse it.
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  for (const char* code : {"OnPlayVideoSuc", "OnLoginSuc", "OnGetAdsInfo"}) {
    // Capturing starts and ends within each pass, because only one stderr capture may be open at a
    // time; err then holds this code's output alone.
    testing::internal::CaptureStderr();
    bridge().onStatus(code, R"({"videoResult":1,"token":"t","x":)" + deep + "}");
    std::string err = testing::internal::GetCapturedStderr();
    // Looks for the message inside the output, so text before or after it does not matter.
    EXPECT_NE(err.find("a services payload is refused: nested deeper than 256"), std::string::npos) << err;
    EXPECT_TRUE(seen.types.empty()) << code;
  }
}

}  // namespace
