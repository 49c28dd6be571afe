// The window loop on SDL's dummy video driver with injected input, the no-display exit, and one real
// window under Xvfb taking a screenshot.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include <SDL_image.h>

#include "render_fixture.hpp"
#include "rt/app.hpp"
#include "rt/sound.hpp"
#include "rt/window.hpp"

namespace rt::test {
namespace {

// 640 x 960 game with one button `btn` in the middle: 220..420 x 400..500.
const char* kArt = R"({"symbols": {
  "Button": {"layers": [{"name": "l", "spans": [{"id": 1, "shape": {"type": "rect", "w": 200, "h": 100, "fill": "#8fb3a0"}}]}]},
  "Root": {"layers": [{"name": "l", "spans": [{"id": 1, "name": "btn", "symbol": "Button", "x": 220, "y": 400, "hand": true}]}]}}})";

constexpr Point kButtonCentre{320, 450};

void push(SDL_Event e) { SDL_PushEvent(&e); }

void pushMouse(Uint32 type, Point screen) {
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<int>(screen.x);
  e.button.y = static_cast<int>(screen.y);
  push(e);
}

void pushFinger(Uint32 type, SDL_FingerID id, Point screen, Stage& s) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = id;
  e.tfinger.x = static_cast<float>(screen.x / s.fullScreenWidth());
  e.tfinger.y = static_cast<float>(screen.y / s.fullScreenHeight());
  push(e);
}

void pushKey(SDL_Keycode k) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = k;
  push(e);
}

void pushWindow(SDL_WindowEventID id) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = static_cast<Uint8>(id);
  push(e);
}

// Counts taps on the button and the application's events while alive.
struct Watch : Owner {
  explicit Watch(Scene& sc) {
    DisplayObject* btn = sc.find("btn");
    btn->addListener(ev::TAP, this, HandlerKey{this, "tap"}, [this](Event&) { ++taps; });
    btn->addListener(ev::ROLL_OUT, this, HandlerKey{this, "out"}, [this](Event&) { ++rollOuts; });
    btn->addListener(ev::RELEASE_OUTSIDE, this, HandlerKey{this, "outside"}, [this](Event&) { ++releasesOutside; });
    auto& app = Application::instance();
    app.addListener(ev::ACTIVATE, this, HandlerKey{this, "on"}, [this](Event&) { ++activates; });
    app.addListener(ev::DEACTIVATE, this, HandlerKey{this, "off"}, [this](Event&) { ++deactivates; });
    app.addListener(ev::KEY_DOWN, this, HandlerKey{this, "key"}, [this](Event& e) {
      if (keepBack) static_cast<KeyEvent&>(e).preventDefault();
    });
  }
  ~Watch() override { Application::instance().removeListenersOf(this); }
  int taps = 0, activates = 0, deactivates = 0, rollOuts = 0, releasesOutside = 0;
  bool keepBack = false;
};

class DummyWindow : public ::testing::Test {
 protected:
  void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }

  // Runs the window, calling script(frame) each frame; returns the exit status.
  int run(long long maxFrames, std::function<void(long long)> script) {
    WindowOptions o;
    o.maxFrames = maxFrames;
    o.onFrame = [&](long long f) {
      ++framesRun;
      script(f);
    };
    return runWindow(*scene.stage, o);
  }
  Point button() const { return scene.stage->stageToScreen(kButtonCentre); }

  Scene scene{kArt, 640, 960};
  Watch watch{scene};
  long long framesRun = 0;
};

TEST_F(DummyWindow, MouseTapsAndTheBackKeyQuits) {
  int status = run(50, [&](long long f) {
    if (f == 0) pushMouse(SDL_MOUSEBUTTONDOWN, button());
    if (f == 1) pushMouse(SDL_MOUSEBUTTONUP, button());
    if (f == 2) pushKey(SDLK_ESCAPE);
  });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(watch.taps, 1);
  EXPECT_EQ(framesRun, 3) << "the back key ends the loop at once";
  // The dummy's screen is 1024 x 768: the 540 x 960 window opens scaled to fit, its shape kept.
  EXPECT_EQ(scene.stage->fullScreenWidth(), 388) << "the stage takes the window's size";
  EXPECT_EQ(scene.stage->fullScreenHeight(), 690);
}

TEST_F(DummyWindow, AWindowThatFitsTheScreenOpensAtItsSize) {
  WindowOptions o;
  o.width = 400, o.height = 600;
  o.maxFrames = 1;
  EXPECT_EQ(runWindow(*scene.stage, o), 0);
  EXPECT_EQ(scene.stage->fullScreenWidth(), 400);
  EXPECT_EQ(scene.stage->fullScreenHeight(), 600);
}

TEST_F(DummyWindow, BackKeyWhoseDefaultIsPreventedKeepsRunning) {
  watch.keepBack = true;
  run(4, [&](long long f) {
    if (f == 0) pushKey(SDLK_AC_BACK);
  });
  EXPECT_EQ(framesRun, 4);
}

TEST_F(DummyWindow, FocusLossCancelsThePressAndDeactivates) {
  run(5, [&](long long f) {
    if (f == 0) pushMouse(SDL_MOUSEBUTTONDOWN, button());
    if (f == 1) pushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
    if (f == 2) pushMouse(SDL_MOUSEBUTTONUP, button());
    if (f == 3) pushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  });
  EXPECT_EQ(watch.taps, 0) << "no tap after a cancelled press";
  EXPECT_EQ(watch.rollOuts, 1) << "the press ends as a release outside would";
  EXPECT_EQ(watch.releasesOutside, 1);
  EXPECT_EQ(watch.deactivates, 1);
  EXPECT_EQ(watch.activates, 1);
}

// The dummy driver, like a desktop with no window manager, leaves the window's size alone in full screen.
TEST_F(DummyWindow, LeavingFullScreenGivesBackTheWindowsSize) {
  int fullW = 0, windowW = 0, windowH = 0;
  run(6, [&](long long f) {
    if (f == 0) windowW = scene.stage->fullScreenWidth(), windowH = scene.stage->fullScreenHeight();
    if (f == 0 || f == 2) pushKey(SDLK_F11);
    if (f == 1) fullW = scene.stage->fullScreenWidth();
  });
  EXPECT_EQ(fullW, 1024) << "full screen, the dummy's screen";
  EXPECT_EQ(scene.stage->fullScreenWidth(), windowW);
  EXPECT_EQ(scene.stage->fullScreenHeight(), windowH);
}

TEST_F(DummyWindow, FirstFingerIsThePointerAndOthersAreIgnored) {
  Point elsewhere{20, 20};
  run(4, [&](long long f) {
    Stage& s = *scene.stage;
    if (f == 0) pushFinger(SDL_FINGERDOWN, 7, button(), s), pushFinger(SDL_FINGERDOWN, 8, elsewhere, s);
    if (f == 1) pushFinger(SDL_FINGERUP, 8, elsewhere, s), pushFinger(SDL_FINGERUP, 7, button(), s);
  });
  EXPECT_EQ(watch.taps, 1);
}

TEST(NoDisplay, ReturnsTheNoDisplayStatus) {
  setenv("SDL_VIDEODRIVER", "no-such-video-driver", 1);
  Scene sc(kArt, 640, 960);
  testing::internal::CaptureStderr();
  int status = runWindow(*sc.stage);
  std::string err = testing::internal::GetCapturedStderr();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  EXPECT_EQ(status, kNoDisplayExit);
  EXPECT_NE(err.find("--drive"), std::string::npos) << err;
}

// With no display and no driver asked for, SDL would fall back to an invisible window that runs forever.
TEST(NoDisplay, TheInvisibleFallbackIsNoDisplay) {
  if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a display is present";
  unsetenv("SDL_VIDEODRIVER");
  Scene sc(kArt, 640, 960);
  WindowOptions o;
  o.maxFrames = 5;  // an invisible window would run these and report success
  testing::internal::CaptureStderr();
  int status = runWindow(*sc.stage, o);
  std::string err = testing::internal::GetCapturedStderr();
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  EXPECT_EQ(status, kNoDisplayExit);
  EXPECT_NE(err.find("--drive"), std::string::npos) << err;
}

TEST(FixtureScene, ButtonPlaysItsSound) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SoundSystem::keepLog(true);
  bool heard = false;
  WindowOptions o;
  o.maxFrames = 5;
  o.onFrame = [&](long long f) {
    Point at = Stage::current()->stageToScreen({320, 780});
    if (f == 0) pushMouse(SDL_MOUSEBUTTONDOWN, at);
    if (f == 1) pushMouse(SDL_MOUSEBUTTONUP, at);
    for (const SoundRecord& r : SoundSystem::instance().log()) heard = heard || r.asset == "SE_fixture_tap";
  };
  EXPECT_EQ(runFixtureScene(ER_SOURCE_DIR "/assets", o), 0);
  EXPECT_TRUE(heard);
}

// Run by RealWindow inside the X server it starts.
TEST(RealWindowInside, RunsTheFixtureScene) {
  const char* shot = std::getenv("ER_WINDOW_SHOT");
  if (!shot) GTEST_SKIP() << "runs only inside the X server that RealWindow starts";
  WindowOptions o;
  o.maxFrames = 6;
  o.shotPath = shot;
  EXPECT_EQ(runFixtureScene(ER_SOURCE_DIR "/tests/fixtures/scene", o), 0);
}

// A real press, the window hidden (as minimising does, ending X's grab), the button let go, the window back:
// SDL still holds the button, drops the next click's press and sends only its release.
TEST(RealWindowInside, AClickAfterAPressLostToHidingTaps) {
  if (!std::getenv("ER_REAL_WINDOW")) GTEST_SKIP() << "runs only inside the X server that RealWindow starts";
  Scene scene(kArt, 640, 960);
  Watch watch(scene);
  bool heldPress = false;
  auto xdotool = [&](const char* what) {
    SDL_Window* w = SDL_GetWindowFromID(1);
    ASSERT_NE(w, nullptr);
    int x = 0, y = 0;
    SDL_GetWindowPosition(w, &x, &y);
    Point at = scene.stage->stageToScreen(kButtonCentre);
    std::string cmd = "xdotool mousemove " + std::to_string(x + static_cast<int>(at.x)) + " " +
                      std::to_string(y + static_cast<int>(at.y)) + " " + what;
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  };
  WindowOptions o;
  o.maxFrames = 60;
  o.onFrame = [&](long long f) {
    SDL_Window* w = SDL_GetWindowFromID(1);
    long long t = f % 28;  // twice: a quick click after the first round, a held press after the second
    if (t == 4) xdotool("mousedown 1");
    if (t == 8) SDL_HideWindow(w);
    if (t == 12) xdotool("mouseup 1");
    if (t == 16) SDL_ShowWindow(w), SDL_RaiseWindow(w);
    if (f == 24) xdotool("click 1");
    if (f == 48) xdotool("mousedown 1");
    if (f == 52) heldPress = scene.stage->pressed();
    if (f == 54) xdotool("mouseup 1");
  };
  EXPECT_EQ(runWindow(*scene.stage, o), 0);
  EXPECT_EQ(watch.deactivates, 2) << "hiding the window took its focus";
  EXPECT_TRUE(heldPress) << "the press after the window came back, while held";
  EXPECT_EQ(watch.taps, 2) << "the quick click's tap and the held press's";
}

bool installed(const char* tool) {
  return std::system(("command -v " + std::string(tool) + " > /dev/null 2>&1").c_str()) == 0;
}

// Runs this test program's `filter` in an X server of its own with `env` (NAME=VALUE ...); its status and output.
std::pair<int, std::string> insideXvfb(const std::string& filter, const std::string& env) {
  auto log = std::filesystem::temp_directory_path() / ("er-window-" + std::to_string(getpid()) + ".log");
  std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  // The X and D-Bus client libraries keep allocations to the end; a leak check there would judge them.
  std::string cmd = "xvfb-run -a -s '-screen 0 1024x1200x24' env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "
                    "ASAN_OPTIONS=detect_leaks=0 " +
                    env + " '" + self + "' --gtest_filter=" + filter + " > '" + log.string() + "' 2>&1";
  int rc = std::system(cmd.c_str());
  std::stringstream out;
  out << std::ifstream(log).rdbuf();
  std::filesystem::remove(log);
  return {rc, out.str()};
}

TEST(RealWindow, OpensUnderXvfbAndTakesAShot) {
  if (!installed("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed";
  auto dir = std::filesystem::temp_directory_path() / ("er-window-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  std::string shot = (dir / "window.png").string();
  auto [rc, out] = insideXvfb("RealWindowInside.RunsTheFixtureScene", "ER_WINDOW_SHOT='" + shot + "'");
  ASSERT_EQ(rc, 0) << out;
  SurfacePtr s(IMG_Load(shot.c_str()), SDL_FreeSurface);
  ASSERT_NE(s, nullptr) << out;
  SurfacePtr argb(SDL_ConvertSurfaceFormat(s.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
  EXPECT_EQ(argb->w, 540);
  EXPECT_EQ(argb->h, 960);
  EXPECT_PRED3(near, pixel(argb.get(), 270, 30), kBand, 3) << "the top band";
  EXPECT_PRED3(near, pixel(argb.get(), 10, 480), (Rgb{243, 239, 230}), 3) << "the scene's background";
  std::filesystem::remove_all(dir);
}

TEST(RealWindow, AClickAfterAPressLostToHidingTaps) {
  if (!installed("xvfb-run") || !installed("xdotool")) GTEST_SKIP() << "xvfb-run or xdotool is not installed";
  auto [rc, out] = insideXvfb("RealWindowInside.AClickAfterAPressLostToHidingTaps", "ER_REAL_WINDOW=1");
  EXPECT_EQ(rc, 0) << out;
  EXPECT_EQ(out.find("SKIPPED"), std::string::npos) << out;
}

}  // namespace
}  // namespace rt::test
