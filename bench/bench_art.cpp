// Art load: parse, read and resolve about 1 MB of generated art shaped like a room file.
#include <benchmark/benchmark.h>

#include <string>

#include "rt/art.hpp"

namespace {

// One place view: a few layers of shapes, texts, tweened props and instances of the next symbols.
std::string placeSymbol(int i, int count) {
  // Builds one symbol as JSON text with 24 frames and four layers of six spans each. Span ids
  // restart at 1 in each layer, and the layer number goes into the child and label names to keep
  // them apart within the symbol.
  std::string s = "\"Place" + std::to_string(i) + "\": {\"class\": \"Place\", \"frames\": 24, " +
                  "\"labels\": {\"main\": 1, \"open\": 8, \"empty\": 16}, \"stops\": [1, 8, 16], \"layers\": [";
  for (int l = 0; l < 4; ++l) {
    s += std::string(l ? ", " : "") + "{\"name\": \"layer" + std::to_string(l) + "\", \"spans\": [";
    for (int k = 0; k < 6; ++k) {
      int id = k + 1;
      s += std::string(k ? ", " : "") + "{\"id\": " + std::to_string(id) + ", ";
      // Each place refers only to the one after it, so the references form a chain without a
      // cycle. In the last place this test fails and the span falls through to the plain rectangle
      // below, so no missing symbol is named.
      if (k == 0 && i + 1 < count) s += "\"name\": \"child" + std::to_string(l) + "_mc\", \"symbol\": \"Place" + std::to_string(i + 1) + "\", ";
      else if (k == 1) s += "\"name\": \"label" + std::to_string(l) + "_txt\", \"shape\": {\"type\": \"text\", \"text\": \"房间 " + std::to_string(i) + "\", \"w\": 200, \"h\": 40, \"size\": 24, \"colour\": \"#334455\", \"align\": \"centre\"}, ";
      else if (k == 2) s += "\"shape\": {\"type\": \"polygon\", \"points\": [0, 0, 40, 0, 40, 30, 20, 45, 0, 30], \"fill\": \"#a0c4ff\", \"stroke\": \"#22334480\", \"lw\": 2}, ";
      else s += "\"shape\": {\"type\": \"rect\", \"w\": 120, \"h\": 80, \"radius\": 10, \"fill\": \"#f1e3c8\"}, ";
      // Spans start on frames 1 to 6, ahead of their first key at frame 12.
      s += "\"from\": " + std::to_string(1 + k) + ", \"x\": " + std::to_string(10 * k) + ", \"y\": " + std::to_string(7 * l) +
           ", \"a\": 1, \"keys\": [{\"f\": 12, \"x\": 100, \"a\": 0.5}, {\"f\": 20, \"r\": 90, \"s\": 1.5}, {\"f\": 24, \"v\": false}]}";
    }
    s += "]}";
  }
  return s + "]}";
}

std::string generatedArt(size_t targetBytes) {
  std::string body;
  int count = 0;
  // A count of 2 makes the sample include its child instances, as all places but the last do.
  std::string one = placeSymbol(0, 2);
  // The division rounds down and the one extra place covers the remainder: a target of 1000 bytes
  // with a 300-byte sample gives 3 + 1 = 4 places.
  int total = static_cast<int>(targetBytes / one.size()) + 1;
  for (; count < total; ++count) body += std::string(count ? ",\n" : "") + placeSymbol(count, total);
  std::string bitmaps;
  // The modulo wraps the 200 bitmaps over the places that exist, so each names a defined symbol;
  // frame 8 is the one labelled "open".
  for (int i = 0; i < 200; ++i)
    bitmaps += std::string(i ? ", " : "") + "\"LV" + std::to_string(i) + ".jpg\": {\"symbol\": \"Place" +
               std::to_string(i % total) + "\", \"frame\": 8, \"w\": 400, \"h\": 300}";
  return "{\"symbols\": {" + body + "}, \"bitmaps\": {" + bitmaps + "}}";
}

void BM_LoadAndResolveArt(benchmark::State& state) {
  // The text, about 1 MB (1 << 20 bytes), is generated once outside the timed loop. Each pass then
  // fills an empty library, so nothing loaded earlier shortens it, and destroying that library
  // counts in the time.
  const std::string text = generatedArt(1 << 20);
  for (auto _ : state) {
    rt::ArtLibrary lib;
    rt::ArtErrors errors;
    rt::loadArtText(text, "bench.json", lib, errors);
    rt::resolveArt(lib, errors);
    if (!errors.ok()) state.SkipWithError(errors.lines.front().c_str());
    benchmark::DoNotOptimize(lib);
  }
  // Total bytes over all passes, from which the report derives a bytes-per-second rate.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_LoadAndResolveArt)->Unit(benchmark::kMillisecond);

}  // namespace
