// Drawing cost at 1080 x 1920: a busy scene (200 shapes, 30 texts, 5 bitmaps) against a bare clear and
// present of the same size, as the ratio_to_bare counter (goal <= 3), on the headless software renderer
// and, where a display is open, a window's accelerated renderer.
#include <chrono>
#include <memory>

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "render_target.hpp"
#include "rt/render.hpp"
#include "rt/stage.hpp"

namespace {

using bench::kH;
using bench::kW;

// Each shape is fixed by its index, so the scene is the same on every run. Kinds cycle by i % 5,
// fills by parity, and the remainders keep x within 20..579 and y within 20..899. Index 7 gives 7
// * 53 = 371, so x = 391, 7 * 97 = 679, so y = 699, and 7 % 5 = 2, an ellipse in the odd fill.
rt::Json shape(int i) {
  double x = 20 + (i * 53) % 560, y = 20 + (i * 97) % 880;
  std::string fill = i % 2 ? "#8fb3a0" : "#f2c57c";
  switch (i % 5) {
    case 0: return {{"type", "rect"}, {"x", x}, {"y", y}, {"w", 60}, {"h", 40}, {"fill", fill}};
    case 1: return {{"type", "rect"}, {"x", x}, {"y", y}, {"w", 60}, {"h", 40}, {"radius", 10}, {"fill", fill}, {"stroke", "#5e8a73"}, {"lw", 2}};
    case 2: return {{"type", "ellipse"}, {"x", x}, {"y", y}, {"w", 50}, {"h", 50}, {"fill", fill}};
    case 3: return {{"type", "polygon"}, {"x", x}, {"y", y}, {"points", {0, 0, 50, 10, 30, 20, 50, 50, 0, 40}}, {"fill", fill}};
    default: return {{"type", "line"}, {"x", x}, {"y", y}, {"points", {0, 0, 30, 20, 60, 0}}, {"stroke", "#7c9ccf"}, {"lw", 3}};
  }
}

// The busy scene as art text: shapes, then texts, then bitmaps made from a symbol's frame.
std::string busyArt() {
  rt::Json spans = rt::Json::array();
  // One counter runs through all three loops, so no id repeats within the layer: shapes take
  // 1..200, texts 201..230 and bitmaps 231..235.
  int id = 1;
  for (int i = 0; i < 200; ++i) spans.push_back({{"id", id++}, {"shape", shape(i)}});
  for (int i = 0; i < 30; ++i)
    spans.push_back({{"id", id++}, {"shape", {{"type", "text"}, {"text", "第" + std::to_string(i) + "个房间的提示文字"}, {"x", 20 + (i % 3) * 200}, {"y", 30 + i * 30}, {"w", 190}, {"h", 30}, {"size", 20}}}});
  for (int i = 0; i < 5; ++i)
    spans.push_back({{"id", id++}, {"shape", {{"type", "bitmap"}, {"name", "hint" + std::to_string(i)}, {"x", 20 + i * 120}, {"y", 820}, {"w", 100}, {"h", 75}}}});
  rt::Json art{{"symbols", {{"Busy", {{"layers", {{{"name", "l"}, {"spans", spans}}}}}},
                            {"Hint", {{"layers", {{{"name", "l"}, {"spans", {{{"id", 1}, {"shape", shape(1)}}, {{"id", 2}, {"shape", shape(2)}}}}}}}}}}}};
  // The names must match those the bitmap spans above ask for. Each entry is declared at 400 x 300
  // while its span is 100 x 75, a quarter of that on each side.
  for (int i = 0; i < 5; ++i) art["bitmaps"]["hint" + std::to_string(i)] = {{"symbol", "Hint"}, {"w", 400}, {"h", 300}};
  return art.dump();
}

using bench::Target;

void bareFrame(const Target& t) { t.bareFrame(); }

// Mean over 50 frames, which evens out single slow ones. Each frame ends in the target's
// read-back, so the figure covers finished drawing and not just queued commands.
double secondsPerBareFrame(const Target& t) {
  auto t0 = std::chrono::steady_clock::now();
  for (int i = 0; i < 50; ++i) bareFrame(t);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / 50;
}

// SkipWithError only marks the run as failed and does not leave the caller, so a caller must
// return on false before it touches the null renderer.
bool ready(benchmark::State& state, const Target& t) {
  if (t.sdl) return true;
  state.SkipWithError("no accelerated renderer here (run under xvfb-run for OpenGL)");
  return false;
}

void BM_BareClearAndPresent(benchmark::State& state) {
  Target t(state.range(0) == 1);
  if (!ready(state, t)) return;
  for (auto _ : state) bareFrame(t);
}
BENCHMARK(BM_BareClearAndPresent)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_BusySceneFrame(benchmark::State& state) {
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  rt::loadArtText(busyArt(), "busy.json", lib, errors);
  if (!errors.ok()) return state.SkipWithError(errors.lines.front().c_str());
  rt::Stage stage(lib);
  stage.setScreenSize(kW, kH);
  stage.setRoot(stage.factory().make("Busy"));
  // Declared before the renderer that draws into it: locals are destroyed in reverse order, so the
  // SDL renderer outlives `renderer`.
  Target t(state.range(0) == 1);
  if (!ready(state, t)) return;
  rt::Renderer renderer(stage, t.sdl);
  renderer.render();  // rasterise text and bitmaps once, as a running game has
  // Measured on the same target as the busy frames, so the ratio compares like with like for
  // either value of `window`.
  double bare = secondsPerBareFrame(t), busy = 0;
  for (auto _ : state) {
    auto t0 = std::chrono::steady_clock::now();
    renderer.render();
    // Inside the timed span on purpose: without it, drawing still queued on a GPU would be missing
    // from `busy`, while the bare frame does wait for its own.
    t.finish();
    busy += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  // Mean busy frame over mean bare frame: 0.6 s over 100 iterations is 6 ms, and against a bare 2
  // ms the counter reads 3.
  state.counters["ratio_to_bare"] = busy / static_cast<double>(state.iterations()) / bare;
}
BENCHMARK(BM_BusySceneFrame)->ArgName("window")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// An unchanged stage costs no drawing at all.
void BM_IdleFrame(benchmark::State& state) {
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  rt::loadArtText(busyArt(), "busy.json", lib, errors);
  rt::Stage stage(lib);
  stage.setScreenSize(kW, kH);
  stage.setRoot(stage.factory().make("Busy"));
  Target t(false);
  rt::Renderer renderer(stage, t.sdl);
  // Draws the new stage once before timing. Nothing ticks or alters the stage in the loop, so the
  // loop times only the check that finds no change.
  renderer.render();
  for (auto _ : state) benchmark::DoNotOptimize(renderer.renderIfChanged());
}
BENCHMARK(BM_IdleFrame);

}  // namespace
