// The driver's commands against the scene of scene.hpp: touch, ticks, checks, queries and the output lines.
#include <gtest/gtest.h>

#include <sstream>

#include "rt/app.hpp"
#include "rt/driver.hpp"
#include "rt/sound.hpp"
#include "scene.hpp"

namespace {

using drivertest::Scene;
using rt::Json;

struct DriverTest : ::testing::Test {
  Scene s;
  std::ostringstream out, err;
  rt::Driver driver{*s.stage, out, err};

  std::string line(const std::string& text) { return driver.runLine(text, 7); }
  int run(const std::string& script) {
    std::istringstream in(script);
    return driver.run(in, false);
  }
  rt::DisplayObject* obj(const std::string& t) { return rt::resolveAny(*s.stage, t); }
  // Counts the events of `type` that reach `target`, with where they happened in stage coordinates.
  std::vector<rt::Point>& record(const std::string& target, const char* type) {
    auto& log = logs_[std::string(type) + "@" + target];
    obj(target)->addListener(type, &owner_, {&owner_, std::string(type) + target},
                             [&log](rt::Event& e) { log.push_back({e.stageX, e.stageY}); });
    return log;
  }

 private:
  rt::Owner owner_;
  std::map<std::string, std::vector<rt::Point>> logs_;
};

struct Case {
  const char* line;
  const char* result;
};

TEST_F(DriverTest, ResultLines) {
  const Case cases[] = {
      {"", ""},
      {"  # a note", ""},
      {"expect volume == 1", "ok"},
      {"expect volume > 2", "fail 7: volume is 1.0"},
      {"expect obj.menu_mc/m3_btn.visible == true", "ok"},
      {"expect obj.ghost_btn.visible == true # its own flag; its parent is hidden", "ok"},
      {"expect obj.hidden_mc.visible == false # hidden, still found", "ok"},
      {"print obj.label_txt.text", R"(ok "你好")"},
      {R"(expect obj.label_txt.text has "好")", "ok"},
      {"print obj.cover_mc.alpha", "ok 1.0"},
      {"print stage.scaleMode", R"(ok "showAll")"},
      {"print screen", "ok null"},
      {"print root.panels", "ok null"},
      {"print record.tipsNum", "ok null"},
      {"print root", "error 7: unknown query root"},
      {"print stage.nope", "error 7: unknown query stage.nope"},
      {"print volume.x", "error 7: unknown query volume.x"},
      {"print obj.label_txt.size", "error 7: unknown field size (label, frame, visible, alpha or text)"},
      {"print obj.label_txt", "error 7: obj queries read obj.TARGET.FIELD"},
      {"print obj.nope.visible", "error 7: unknown target nope"},
      {"print obj.cover_mc.text", "error 7: ()/cover_mc is not a text field"},
      {"print obj.label_txt.frame", "error 7: ()/label_txt is not a clip, it has no frame"},
      {"frobnicate 1", "error 7: unknown command frobnicate"},
      {"tick -1", "error 7: bad frame count -1 (a whole number, 0 or more)"},
      {"tick 1.5", "error 7: bad frame count 1.5 (a whole number, 0 or more)"},
      {"tap", "error 7: usage: tap TARGET"},
      {"expect volume ==", "error 7: usage: expect QUERY OP VALUE"},
      {"expect volume ~ 1", "error 7: unknown operator ~ (==, !=, <, <=, >, >= or has)"},
      {"expect volume == 1 2", "error 7: usage: expect QUERY OP VALUE"},
      {"until volume == 1 soon", "error 7: bad frame count soon (a whole number, 0 or more)"},
      {R"(expect a == "open)", "error 7: unterminated string"},
      {"move 1", "error 7: usage: move DX DY"},
      {"move left 1", "error 7: bad number left"},
      {"key home", "error 7: unknown key home (back)"},
      {"app sleep", "error 7: usage: app activate|deactivate"},
      {"status OnInitSuc", "error 7: no services component"},
      {"fault disk on", "error 7: usage: fault flush on|off"},
      {"fault flush maybe", "error 7: usage: fault flush on|off"},
      {"shot", "error 7: usage: shot FILE"},
  };
  for (const auto& c : cases) EXPECT_EQ(line(c.line), c.result) << c.line;
}

TEST_F(DriverTest, TapPressesAndReleasesAtTheCentreThenTicksOnce) {
  auto& presses = record("menu_mc/m3_btn", rt::ev::PRESS);
  auto& taps = record("menu_mc/m3_btn", rt::ev::TAP);
  auto& panel = record("panel_mc/m3_btn", rt::ev::TAP);
  const long long before = s.stage->frameCount();
  EXPECT_EQ(line("tap menu_mc/m3_btn"), "ok");
  EXPECT_EQ(s.stage->frameCount(), before + 1);
  ASSERT_EQ(taps.size(), 1u);
  ASSERT_EQ(presses.size(), 1u);
  EXPECT_NEAR(taps[0].x, 55, 1e-6);  // through the screen mapping and back
  EXPECT_NEAR(taps[0].y, 55, 1e-6);
  EXPECT_TRUE(panel.empty());
}

TEST_F(DriverTest, UnreachableTargetsAreErrorsAndTouchNothing) {
  auto& under = record("under_btn", rt::ev::PRESS);
  auto& cover = record("cover_mc", rt::ev::PRESS);
  const long long before = s.stage->frameCount();
  for (const char* t : {"tap under_btn", "press ghost_btn", "tap m3_btn", "tap inner_btn"})
    EXPECT_EQ(line(t).rfind("error 7: ", 0), 0u) << t;
  EXPECT_TRUE(under.empty());
  EXPECT_TRUE(cover.empty());
  EXPECT_EQ(s.stage->frameCount(), before);
}

TEST_F(DriverTest, PressMoveReleaseDragsByStagePixelsTickingOnlyOnMoves) {
  auto& press = record("cover_mc", rt::ev::PRESS);
  auto& moves = record("cover_mc", rt::ev::MOVE);
  auto& release = record("cover_mc", rt::ev::RELEASE);
  const long long before = s.stage->frameCount();
  EXPECT_EQ(line("press cover_mc"), "ok");
  EXPECT_EQ(s.stage->frameCount(), before);
  EXPECT_EQ(line("move 10 -20"), "ok");
  EXPECT_EQ(line("move 5 5"), "ok");
  EXPECT_EQ(s.stage->frameCount(), before + 2);
  EXPECT_EQ(line("release"), "ok");
  EXPECT_EQ(s.stage->frameCount(), before + 2);
  ASSERT_EQ(press.size(), 1u);
  ASSERT_EQ(release.size(), 1u);
  EXPECT_NEAR(press[0].x, 50, 1e-6);
  EXPECT_NEAR(press[0].y, 450, 1e-6);
  ASSERT_FALSE(moves.empty());
  EXPECT_NEAR(release[0].x, 65, 1e-6);
  EXPECT_NEAR(release[0].y, 435, 1e-6);
}

TEST_F(DriverTest, DeactivationCancelsAPress) {
  auto& taps = record("cover_mc", rt::ev::TAP);
  int deactivations = 0;
  rt::Owner o;
  rt::Application::instance().addListener(rt::ev::DEACTIVATE, &o, {&o, "d"}, [&](rt::Event&) { ++deactivations; });
  EXPECT_EQ(line("press cover_mc"), "ok");
  EXPECT_EQ(line("app deactivate"), "ok");
  EXPECT_EQ(line("release"), "ok");
  EXPECT_EQ(line("app activate"), "ok");
  EXPECT_EQ(deactivations, 1);
  EXPECT_TRUE(taps.empty());
  EXPECT_TRUE(rt::Application::instance().active());
}

TEST_F(DriverTest, SummaryCountsChecksAndTheExitCodeReportsFailuresAndErrors) {
  EXPECT_EQ(run("expect volume == 1\nuntil volume == 1\n\ntick 2\n"), 0);
  EXPECT_EQ(out.str(), "ok\nok\nok\n2 passed, 0 failed\n");
  out.str("");
  EXPECT_EQ(run("expect volume == 1\nexpect volume == 0\n"), 1);
  EXPECT_EQ(out.str(), "ok\nfail 2: volume is 1.0\n3 passed, 1 failed\n");
  rt::Driver fresh(*s.stage, out, err);
  out.str("");
  std::istringstream in("tap nope\nexpect volume == 1\n");
  EXPECT_EQ(fresh.run(in, false), 1);
  EXPECT_EQ(out.str(), "error 1: unknown target nope\nok\n1 passed, 0 failed\n");
}

TEST_F(DriverTest, UnreadableScriptFileIsAStartError) {
  EXPECT_EQ(driver.runFile("/nonexistent/script.drive"), 2);
  EXPECT_NE(err.str().find("/nonexistent/script.drive"), std::string::npos);
  EXPECT_EQ(out.str(), "");
}

TEST_F(DriverTest, QueriesGoToTheLongestRegisteredPrefix) {
  std::vector<std::string> seen;
  driver.addQuery("room", [&](const std::string& rest) -> std::optional<Json> {
    seen.push_back("room:" + rest);
    if (rest == "number") return 3;
    return std::nullopt;
  });
  driver.addQuery("room.items", [&](const std::string& rest) -> std::optional<Json> {
    seen.push_back("items:" + rest);
    return rest == "key.b" ? Json(2) : Json(nullptr);
  });
  driver.addQuery("screen", [](const std::string&) -> std::optional<Json> { return "title"; });
  EXPECT_EQ(line("expect room.number == 3"), "ok");
  EXPECT_EQ(line("expect room.items.key.b == 2"), "ok");
  EXPECT_EQ(line("print room.stage"), "error 7: unknown query room.stage");
  EXPECT_EQ(line("print screen"), R"(ok "title")");
  EXPECT_EQ(line("print rooms"), "error 7: unknown query rooms");
  EXPECT_EQ(seen, (std::vector<std::string>{"room:number", "items:key.b", "room:stage"}));
}

TEST_F(DriverTest, QueryErrorsCarryTheirOwnMessage) {
  driver.addQuery("main", [](const std::string&) -> std::optional<Json> { throw rt::DriverError("no main_mc yet"); });
  EXPECT_EQ(line("expect main.play_room_number == 1"), "error 7: no main_mc yet");
  EXPECT_EQ(driver.passed() + driver.failed(), 0);
}

// A clip of `frames` frames that stops at `stopAt` (0: loops), on the display and playing.
struct Anim {
  rt::SymbolDef sym;
  rt::Clip* clip = nullptr;
  Anim(rt::Clip* root, int frames, int stopAt) {
    sym.name = "Anim";
    sym.frames = frames;
    sym.labels = {{"start", 1}, {"mid", 4}};
    if (stopAt) sym.stops = {stopAt};
    auto c = std::make_shared<rt::Clip>();
    c->bind(&sym);
    c->setName("anim_mc");
    clip = static_cast<rt::Clip*>(root->addChild(c));
    clip->play();
  }
};

TEST_F(DriverTest, UntilTicksUntilTheConditionHoldsOrFailsWithTheLastValue) {
  Anim a(s.root, 10, 0);
  const long long start = s.stage->frameCount();
  EXPECT_EQ(line("until obj.anim_mc.frame == 5"), "ok");
  EXPECT_EQ(s.stage->frameCount(), start + 4);
  EXPECT_EQ(line(R"(expect obj.anim_mc.label == "mid")"), "ok");
  EXPECT_EQ(line("until obj.anim_mc.frame == 99 3"), "fail 7: obj.anim_mc.frame is 8");
  EXPECT_EQ(s.stage->frameCount(), start + 7);
  EXPECT_EQ(line("until obj.anim_mc.frame == 8 0"), "ok");  // already true: no tick
  EXPECT_EQ(s.stage->frameCount(), start + 7);
  EXPECT_EQ(driver.passed(), 3);
  EXPECT_EQ(driver.failed(), 1);
}

TEST_F(DriverTest, WaitTicksUntilQuietAtMostNFramesAndIsNeverAFailure) {
  Anim stopping(s.root, 10, 6);
  const long long start = s.stage->frameCount();
  EXPECT_EQ(line("wait"), "ok");
  EXPECT_TRUE(s.stage->quiet());
  EXPECT_EQ(stopping.clip->currentFrame(), 6);
  EXPECT_LE(s.stage->frameCount(), start + 6);
  EXPECT_EQ(line("wait"), "ok");  // already quiet: one frame for anything posted
  EXPECT_LE(s.stage->frameCount(), start + 7);

  stopping.clip->removeFromParent();
  Anim looping(s.root, 10, 0);
  const long long loopStart = s.stage->frameCount();
  EXPECT_EQ(line("wait 5"), "ok");
  EXPECT_EQ(s.stage->frameCount(), loopStart + 5);
  EXPECT_NE(err.str().find("still not quiet after 5 frames"), std::string::npos);
  EXPECT_EQ(driver.passed() + driver.failed() + driver.errors(), 0);
}

TEST_F(DriverTest, StatusGoesToTheHookWithTheRawPayload) {
  std::vector<std::pair<std::string, std::string>> got;
  driver.setStatusHook([&](const std::string& code, const std::string& payload) {
    got.emplace_back(code, payload);
    return code != "Unknown";
  });
  const long long before = s.stage->frameCount();
  EXPECT_EQ(line(R"(status OnLoginSuc {"token": "a  b", "id": 1})"), "ok");
  EXPECT_EQ(line("status OnInitSuc"), "ok");
  EXPECT_EQ(line(R"(status "OnPlayVideoSuc" not json at all)"), "ok");
  EXPECT_EQ(line("status Unknown x"), "error 7: status Unknown: nothing took it");
  EXPECT_EQ(line("status OnPlayVideoSuc {videoResult:"), "ok");
  EXPECT_EQ(s.stage->frameCount(), before);
  using P = std::pair<std::string, std::string>;
  EXPECT_EQ(got, (std::vector<P>{P{"OnLoginSuc", R"({"token": "a  b", "id": 1})"}, P{"OnInitSuc", ""},
                                 P{"OnPlayVideoSuc", "not json at all"}, P{"Unknown", "x"},
                                 P{"OnPlayVideoSuc", "{videoResult:"}}));
}

TEST_F(DriverTest, BackKeyGoesToTheGameWhichMayKeepTheAppRunning) {
  int keys = 0;
  rt::Owner o;
  rt::Application::instance().addListener(rt::ev::KEY_DOWN, &o, {&o, "k"}, [&](rt::Event& e) {
    ++keys;
    static_cast<rt::KeyEvent&>(e).preventDefault();
  });
  EXPECT_EQ(line("key back"), "ok");
  EXPECT_EQ(keys, 1);
  EXPECT_FALSE(rt::Application::instance().quitRequested());
  rt::Application::instance().removeListenersOf(&o);
}

TEST_F(DriverTest, ArtContractErrorDuringACommandIsAnErrorLine) {
  rt::Owner o;
  obj("cover_mc")->addListener(rt::ev::TAP, &o, {&o, "t"}, [this](rt::Event&) {
    s.root->childAs<rt::Clip>("menu_mc")->require("missing_btn");
  });
  const std::string result = line("tap cover_mc");
  EXPECT_EQ(result.rfind("error 7: ", 0), 0u) << result;
  EXPECT_NE(result.find("missing_btn"), std::string::npos) << result;
  EXPECT_EQ(line("tap cover_mc"), "ok");  // the stage reports a message once
}

TEST_F(DriverTest, SoundQueriesReadWhatWasStartedSinceTheLastAsk) {
  for (const char* asset : {"SE_A", "SE_B"})
    s.lib.mutableSounds()[asset] = {asset, Json::parse(R"({"tones": [{"f": 440, "ms": 100}]})")};
  rt::SoundSystem::install(std::make_unique<rt::HeadlessSound>(&s.lib));
  {
    rt::NamedSounds sounds;
    line("print sounds");  // forget what earlier tests started
    sounds.play("se_a", "SE_A");
    sounds.play("se_b", "SE_B");
    EXPECT_EQ(line("print sounds"), R"(ok ["se_a","se_b"])");
    EXPECT_EQ(line("print sounds"), "ok []");
    EXPECT_EQ(line(R"(expect playing has "se_b")"), "ok");
    EXPECT_EQ(line("tick 10"), "ok");  // 100 ms is over after three frames
    EXPECT_EQ(line("print playing"), "ok []");
  }
  rt::SoundSystem::install(std::make_unique<rt::HeadlessSound>());
}

}  // namespace
