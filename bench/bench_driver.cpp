// Target resolution for a tap in a 500-object tree (goal: under 20 us per resolution).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "rt/driver.hpp"
#include "rt/stage.hpp"

namespace {

std::shared_ptr<rt::Clip> box(const std::string& name, double x, double y, double w, double h) {
  auto c = std::make_shared<rt::Clip>();
  c->setName(name);
  c->setPosition(x, y);
  rt::ShapeDef d;
  d.kind = rt::ShapeKind::Rect;
  d.w = w, d.h = h;
  c->addChild(std::make_shared<rt::Graphic>(d));
  return c;
}

// 25 places of 9 buttons in an unnamed row each, 525 objects with their graphics; every
// button name used in every place, so only a path tells them apart.
struct Tree {
  rt::ArtLibrary lib;
  rt::Stage stage{lib};
  Tree() {
    auto root = std::make_shared<rt::Clip>();
    for (int p = 0; p < 25; ++p) {
      auto place = box("place" + std::to_string(p) + "_mc", (p % 5) * 128, (p / 5) * 192, 120, 180);
      auto row = std::make_shared<rt::Clip>();
      for (int b = 0; b < 9; ++b) row->addChild(box("b" + std::to_string(b) + "_btn", (b % 3) * 40, (b / 3) * 60, 36, 50));
      place->addChild(row);
      root->addChild(place);
    }
    stage.setRoot(root);
  }
};

void BM_ResolveTap(benchmark::State& state) {
  Tree t;
  for (auto _ : state) benchmark::DoNotOptimize(rt::resolveTappable(t.stage, "place12_mc/b4_btn"));
}
BENCHMARK(BM_ResolveTap)->Unit(benchmark::kMicrosecond);

void BM_FindByName(benchmark::State& state) {
  Tree t;
  for (auto _ : state) benchmark::DoNotOptimize(rt::findTargets(t.stage.root(), "place12_mc/b4_btn"));
}
BENCHMARK(BM_FindByName)->Unit(benchmark::kMicrosecond);

}  // namespace
