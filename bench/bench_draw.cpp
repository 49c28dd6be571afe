// Drawing the real game at 1080 x 1920: the busiest places in full, typical frames of play, and the zoom
// steps, each against a bare clear-and-present of the same size measured in the same run (counter x_bare,
// the median over it). The software renderer by default; `--opengl` draws with a hidden window's
// accelerated renderer instead (OpenGL under `xvfb-run -s '-screen 0 1200x2000x24'`).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <SDL.h>

#include "app/game.hpp"
#include "render_target.hpp"
#include "rt/app.hpp"
#include "rt/driver.hpp"
#include "rt/record.hpp"
#include "rt/registry.hpp"
#include "rt/render.hpp"
#include "rt/sound.hpp"
#include "rt/stage.hpp"

namespace {

using bench::kH;
using bench::kW;
using Target = bench::Target;
bool g_opengl = false;

using Clock = std::chrono::steady_clock;

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// The median of 40 bare frames on the target.
double bareSeconds(const bench::Target& t) {
  std::vector<double> times;
  for (int i = 0; i < 40; ++i) {
    auto t0 = Clock::now();
    t.bareFrame();
    times.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
  }
  return median(times);
}

std::string slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A walkthrough's lines up to and including the first that holds `marker`.
std::string walkthroughUntil(const std::string& room, const std::string& marker) {
  std::istringstream in(slurp(ER_SOURCE_DIR "/tests/walkthroughs/" + room + ".drive"));
  std::string out, line;
  while (std::getline(in, line)) {
    out += line + "\n";
    if (line.find(marker) != std::string::npos) break;
  }
  return out;
}

int peakMegabytes() {
  std::ifstream in("/proc/self/status");
  for (std::string line; std::getline(in, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stoi(line.substr(6)) / 1024;
  return 0;
}

// The whole game headless, played by a script to a place, drawn with the game's cached renderer.
struct Game {
  explicit Game(const std::string& seed) {
    auto dir = std::filesystem::temp_directory_path() / "er-bench-draw";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    rt::setDataDir(dir.string());
    rt::ArtErrors errors;
    rt::loadAssets(ER_SOURCE_DIR "/assets", lib, errors);
    static bool registered = (registerGameClasses(rt::ClassRegistry::instance()), true);
    (void)registered;
    installGameServices("", true);
    rt::SoundSystem::install(std::make_unique<rt::HeadlessSound>(&lib));
    if (!seed.empty()) rt::LocalRecord::seed(rt::Application::instance().id(), rt::Json::parse(seed));
    stage = std::make_unique<rt::Stage>(lib);
    stage->setScreenSize(kW, kH);
    stage->setRoot(stage->factory().make("AppRoot"));
    stage->runScripts();
    driver = std::make_unique<rt::Driver>(*stage, out, err);
    installGameQueries(*driver);
    driver->query("sounds");  // what earlier games in this process heard is not this one's
    driver->query("calls");
  }
  bool play(const std::string& script) {
    std::istringstream in(script);
    return driver->run(in, false) == 0;
  }
  void tick() {
    stage->tick();
    rt::SoundSystem::instance().tick();
  }
  rt::ArtLibrary lib;
  std::unique_ptr<rt::Stage> stage;
  std::ostringstream out, err;
  std::unique_ptr<rt::Driver> driver;
};

std::string roomSeed(int room) { return room > 1 ? "{\"complete_number\": " + std::to_string(room - 1) + "}" : ""; }
std::string enterRoom(int room) {
  return "until screen == \"title\" 400\ntap play_btn\nuntil screen == \"play\" 300\nexpect room.number == " + std::to_string(room) +
         "\ntap start_btn\nwait\n";
}

// Runs `sample` (which times one drawing) n times; reports the median as the time and over bare as x_bare.
void report(benchmark::State& state, const Target& t, const std::function<double()>& sample, int n) {
  double bare = bareSeconds(t);
  std::vector<double> times;
  for (auto _ : state) {
    times.clear();
    for (int i = 0; i < n; ++i) times.push_back(sample());
    state.SetIterationTime(median(times));
  }
  state.counters["x_bare"] = median(times) / bare;
  state.counters["worst_x_bare"] = *std::max_element(times.begin(), times.end()) / bare;
  state.counters["peak_MB"] = peakMegabytes();
}

double timed(const Target& t, const std::function<void()>& draw) {
  auto t0 = Clock::now();
  draw();
  t.finish();
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

bool setUp(benchmark::State& state, Game& g, const Target& t, const std::string& script) {
  if (!t.sdl) return state.SkipWithError("no renderer here (run --opengl under xvfb-run)"), false;
  if (!g.play(script)) {
    std::string out = g.out.str(), failed;
    for (size_t at = out.find("fail "); at != std::string::npos && failed.size() < 300; at = out.find("fail ", at + 1)) failed += out.substr(at, out.find('\n', at) - at) + "; ";
    return state.SkipWithError(("could not play to the place: " + failed).c_str()), false;
  }
  return true;
}

// A full redraw of a settled place, as after an expose: the layers and pictures are warm. Interleaved
// with the same redraw done plainly (every shape rasterised each frame, as before the caches): x_bare_plain.
void busiest(benchmark::State& state, int room, const std::string& script) {
  Game g(roomSeed(room));
  Target t(g_opengl);
  if (!setUp(state, g, t, script)) return;
  rt::Renderer r(*g.stage, t.sdl);
  rt::Renderer plain(*g.stage, t.sdl, rt::RenderMode::Plain);
  for (int i = 0; i < 3; ++i) r.invalidate(), r.renderIfChanged(), plain.render();
  std::vector<double> plainTimes;
  report(state, t, [&] {
    plainTimes.push_back(timed(t, [&] { plain.render(); }));
    return timed(t, [&] { r.invalidate(), r.renderIfChanged(); });
  }, 20);
  state.counters["x_bare_plain"] = median(plainTimes) / bareSeconds(t);
}

const std::string kFrogCloseup = "tap p02_left\nuntil room.stage == \"zoom\" 20\ntap frog_btn\nwait 40\n";
const std::string kKeypad = "tap p02_left\nuntil room.stage == \"zoom\" 20\ntap box_btn\ntap box_input_btn\nwait 40\n";

void BM_Room17FrogCloseup(benchmark::State& s) { busiest(s, 17, enterRoom(17) + kFrogCloseup); }
void BM_Room16Keypad(benchmark::State& s) { busiest(s, 16, enterRoom(16) + kKeypad); }
void BM_CandyKeyOverlay(benchmark::State& s) { busiest(s, 1, walkthroughUntil("room01", "until obj.candy_mc.frame == 92")); }
BENCHMARK(BM_Room17FrogCloseup)->Name("busiest/room17_frog_closeup")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Room16Keypad)->Name("busiest/room16_keypad")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CandyKeyOverlay)->Name("busiest/candy_key_overlay")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The process's peak memory after a room was played to a place and drawn for five seconds (run it alone:
// the peak counts everything the process did before).
void BM_MemoryIdleInARoom(benchmark::State& state) {
  Game g(roomSeed(17));
  Target t(g_opengl);
  if (!setUp(state, g, t, enterRoom(17) + kFrogCloseup)) return;
  rt::Renderer r(*g.stage, t.sdl);
  for (auto _ : state)
    for (int i = 0; i < 120; ++i) g.tick(), r.renderIfChanged();
  state.counters["peak_MB"] = peakMegabytes();
  state.counters["pictures_MB"] = static_cast<double>(r.stats().cachedBytes) / (1 << 20);
}
BENCHMARK(BM_MemoryIdleInARoom)->Name("memory/room17_idle")->Iterations(1)->Unit(benchmark::kMillisecond);

// Frames of play after something small changed: only the changed rectangles are drawn.
void typical(benchmark::State& state, int room, const std::string& script, const std::function<void(Game&, int)>& step, int n) {
  Game g(roomSeed(room));
  Target t(g_opengl);
  if (!setUp(state, g, t, script)) return;
  rt::Renderer r(*g.stage, t.sdl);
  r.render();
  int i = 0;
  report(state, t, [&] {
    step(g, i++);
    return timed(t, [&] { r.renderIfChanged(); });
  }, n);
}

void tapOnce(Game& g, const std::string& target) { g.play("tap " + target + "\n"); }

void BM_KeypadButton(benchmark::State& s) {
  typical(s, 16, enterRoom(16) + kKeypad, [](Game& g, int i) { tapOnce(g, i % 2 ? "n2_btn" : "n1_btn"); }, 24);
}
void BM_ClueFadeIn(benchmark::State& s) {
  std::string upTo = walkthroughUntil("room05", "press hint_btn");
  upTo.erase(upTo.rfind("press hint_btn"));
  typical(s, 5, upTo + "wait\npress hint_btn\n", [](Game& g, int) { g.tick(); }, 36);  // the candy effect over first
}
void BM_CandyPickUp(benchmark::State& s) {
  typical(s, 1, walkthroughUntil("room01", "tap cushion2_up_btn"), [](Game& g, int i) {
    if (i == 0) g.play("press candy3_btn\nrelease\n");
    g.tick();
  }, 26);
}
void BM_NoChange(benchmark::State& s) {
  typical(s, 17, enterRoom(17) + kFrogCloseup, [](Game& g, int) { g.tick(); }, 24);
}
BENCHMARK(BM_KeypadButton)->Name("typical/room16_keypad_button")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClueFadeIn)->Name("typical/room05_clue_fade_in")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CandyPickUp)->Name("typical/room01_candy_pick_up")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoChange)->Name("typical/no_change")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The ten steps from the overview into a place and the ten back out, each drawn as the game draws it.
void zoom(benchmark::State& state, int room, const std::string& place) {
  Game g(roomSeed(room));
  Target t(g_opengl);
  if (!setUp(state, g, t, enterRoom(room))) return;
  rt::Renderer r(*g.stage, t.sdl);
  r.render();
  int i = 0;
  report(state, t, [&] {
    int step = i++ % 22;  // press, ten steps in, settle; back, ten steps out, settle
    if (step == 0) g.play("press " + place + "\nrelease\n");
    else if (step == 11) g.play("tap back_btn\n");
    else g.tick();
    return timed(t, [&] { r.renderIfChanged(); });
  }, 44);
}

void BM_ZoomRoom17Left(benchmark::State& s) { zoom(s, 17, "p02_left"); }
void BM_ZoomRoom16Left(benchmark::State& s) { zoom(s, 16, "p02_left"); }
BENCHMARK(BM_ZoomRoom17Left)->Name("zoom/room17_left_wall")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomRoom16Left)->Name("zoom/room16_left_wall")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

// The game's start to its first present, against a bare SDL program that opens the same window and
// presents one frame (this program with --bare-window). Needs a display: run under xvfb-run.
std::string g_self;

double secondsToRun(const std::string& cmd) {
  auto t0 = Clock::now();
  if (std::system((cmd + " > /dev/null 2>&1").c_str()) != 0) return -1;
  return std::chrono::duration<double>(Clock::now() - t0).count();
}

void BM_StartUp(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) return state.SkipWithError("no display (run under xvfb-run)");
  std::string game = std::string("ER_EXIT_AFTER_FIRST_FRAME=1 '") + ER_GAME_EXE + "' --data-dir /tmp/er-bench-startup";
  std::string bare = "'" + g_self + "' --bare-window";
  std::vector<double> g, b;
  for (auto _ : state) {
    for (int i = 0; i < 7; ++i) g.push_back(secondsToRun(game)), b.push_back(secondsToRun(bare));
    state.SetIterationTime(median(g));
  }
  if (*std::min_element(g.begin(), g.end()) < 0) return state.SkipWithError("the game did not exit 0 after its first frame");
  state.counters["x_bare"] = median(g) / median(b);
}
BENCHMARK(BM_StartUp)->Name("startup/first_present")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int bareWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* w = SDL_CreateWindow("eighteen-rooms", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, SDL_WINDOW_RESIZABLE);
  SDL_Renderer* r = w ? SDL_CreateRenderer(w, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
  if (!r) return 1;
  SDL_SetRenderDrawColor(r, 255, 255, 255, 255);
  SDL_RenderClear(r);
  SDL_RenderPresent(r);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(w);
  SDL_Quit();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> args;
  g_self = argv[0];
  for (int i = 0; i < argc; ++i) {
    if (std::strcmp(argv[i], "--bare-window") == 0) return bareWindow();
    if (std::strcmp(argv[i], "--opengl") == 0) g_opengl = true;
    else args.push_back(argv[i]);
  }
  int n = static_cast<int>(args.size());
  benchmark::Initialize(&n, args.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
