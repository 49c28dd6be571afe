// One tick of a 500-object tree with 50 playing clips.
#include <benchmark/benchmark.h>

#include "rt/stage.hpp"

namespace {

// The single key puts the object at x = id, so siblings with different ids get different
// positions: id 3 sits at x = 3. `to` is 8 for the leaves of the 8-frame clip and 1 elsewhere.
rt::SpanDef span(int id, const std::string& name, const std::string& sym, int to) {
  rt::SpanDef s;
  s.id = id;
  s.name = name;
  s.symbol = sym;
  s.to = to;
  rt::KeyDef k;
  k.x = id;
  s.keys.push_back(k);
  return s;
}

// Root holds 50 spinning clips (8 frames, 4 leaves each) and 50 still groups of 5 leaves.
rt::ArtLibrary busyLibrary() {
  rt::ArtLibrary lib;
  // Each symbol is filled in before the next is looked up, so no reference is used after a later
  // insertion.
  auto& leaf = lib.mutableSymbols()["Leaf"];
  leaf.name = "Leaf";
  auto& spin = lib.mutableSymbols()["Spin"];
  spin.name = "Spin";
  spin.frames = 8;
  spin.layers.resize(1);
  for (int i = 1; i <= 4; ++i) spin.layers[0].spans.push_back(span(i, "", "Leaf", 8));
  auto& group = lib.mutableSymbols()["Group"];
  group.name = "Group";
  group.layers.resize(1);
  for (int i = 1; i <= 5; ++i) group.layers[0].spans.push_back(span(i, "g" + std::to_string(i), "Leaf", 1));
  auto& root = lib.mutableSymbols()["Root"];
  root.name = "Root";
  root.layers.resize(1);
  for (int i = 1; i <= 100; ++i)
    root.layers[0].spans.push_back(span(i, "c" + std::to_string(i), i <= 50 ? "Spin" : "Group", 1));
  return lib;
}

void BM_TickBusyTree(benchmark::State& state) {
  rt::ArtLibrary lib = busyLibrary();
  rt::Stage stage(lib);
  stage.setRoot(stage.factory().make("Root"));
  // One tree is ticked on and on; building the library and the stage stays outside the timing.
  for (auto _ : state) stage.tick();
}
BENCHMARK(BM_TickBusyTree);

}  // namespace
