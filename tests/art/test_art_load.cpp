// Well-formed art comes through whole: symbols, spans, keys, shapes, bitmaps, sounds and the assets folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <unistd.h>

#include "rt/art.hpp"

namespace {

namespace fs = std::filesystem;
const std::string kFixtures = std::string(ER_SOURCE_DIR) + "/tests/fixtures/art";

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct GoodArt : testing::Test {
  void SetUp() override {
    loadArtFile(kFixtures + "/good.json", lib, errors);
    resolveArt(lib, errors);
    ASSERT_TRUE(errors.ok()) << testing::PrintToString(errors.lines);
    door = lib.symbol("Door");
    ASSERT_NE(door, nullptr);
  }
  const rt::SpanDef& part(int id) const { return door->layers[1].spans[static_cast<size_t>(id - 1)]; }
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  const rt::SymbolDef* door = nullptr;
};

TEST_F(GoodArt, SymbolHeader) {
  EXPECT_EQ(door->className, "DoorClip");
  EXPECT_EQ(door->file, kFixtures + "/good.json");
  EXPECT_EQ(door->frames, 12);
  EXPECT_EQ(door->labels, (std::map<std::string, int>{{"main", 1}, {"open", 6}, {"empty", 12}}));
  EXPECT_EQ(door->labelAt(8), "open");
  EXPECT_TRUE(door->stopsAt(12));
  EXPECT_FALSE(door->stopsAt(6));
  ASSERT_EQ(door->layers.size(), 2u);
  EXPECT_EQ(door->layers[0].name, "bg");
  EXPECT_EQ(door->layers[1].spans.size(), 7u);
  // Defaults of a bare symbol and of its span.
  const rt::SymbolDef* knob = lib.symbol("Knob");
  EXPECT_EQ(knob->frames, 1);
  EXPECT_EQ(knob->layers[0].spans[0].from, 1);
  EXPECT_EQ(knob->layers[0].spans[0].to, 1);
}

TEST_F(GoodArt, StaticSpanTakesItsMembersAsTheFirstKey) {
  const auto& knob = part(1);
  EXPECT_EQ(knob.name, "knob_btn");
  EXPECT_EQ(knob.symbol, "Knob");
  EXPECT_FALSE(knob.shape);
  EXPECT_EQ(knob.from, 1);
  EXPECT_EQ(knob.to, 5);
  ASSERT_EQ(knob.keys.size(), 1u);
  EXPECT_FALSE(knob.tweened());
  EXPECT_EQ(knob.keys[0].frame, 1);
  EXPECT_EQ(knob.keys[0].x, 160);
  EXPECT_EQ(knob.keys[0].y, 150);
  EXPECT_FALSE(knob.keys[0].alpha);
  EXPECT_EQ(knob.handCursor, true);
  EXPECT_EQ(knob.mouseChildren, false);
  EXPECT_FALSE(knob.mouseEnabled);
}

TEST_F(GoodArt, TweenedSpanKeysAreSortedAndHoldOnlyWhatTheyGive) {
  const auto& leaf = part(2);
  EXPECT_EQ(leaf.to, 12) << "to defaults to the symbol's last frame";
  ASSERT_EQ(leaf.keys.size(), 3u);
  EXPECT_TRUE(leaf.tweened());
  const auto& [first, mid, last] = std::tie(leaf.keys[0], leaf.keys[1], leaf.keys[2]);
  EXPECT_EQ(first.frame, 6);
  EXPECT_EQ(first.scaleX, 0.5);
  EXPECT_EQ(first.scaleY, 0.5);
  EXPECT_EQ(first.alpha, 1);
  EXPECT_EQ(mid.frame, 9);
  EXPECT_EQ(mid.rotation, 45);
  EXPECT_EQ(mid.scaleY, 2);
  EXPECT_FALSE(mid.x);
  EXPECT_FALSE(mid.scaleX);
  EXPECT_EQ(last.frame, 12);
  EXPECT_EQ(last.x, -100);
  EXPECT_EQ(last.alpha, 0);
  EXPECT_EQ(last.visible, false);
  EXPECT_FALSE(last.y);
}

TEST_F(GoodArt, Shapes) {
  const auto& rect = *door->layers[0].spans[0].shape;
  EXPECT_EQ(rect.kind, rt::ShapeKind::Rect);
  EXPECT_EQ(rect.w, 200);
  EXPECT_EQ(rect.radius, 12);
  EXPECT_EQ(rect.fill, 0x8a6d4fffu);
  EXPECT_EQ(rect.stroke, 0x33221180u);
  EXPECT_EQ(rect.strokeWidth, 3);

  const auto& text = *part(3).shape;
  EXPECT_EQ(part(3).name, "caption_txt");
  EXPECT_EQ(text.kind, rt::ShapeKind::Text);
  EXPECT_EQ(text.text, "门");
  EXPECT_EQ(text.size, 28);
  EXPECT_EQ(text.colour, 0xffffffffu);
  EXPECT_EQ(text.align, rt::TextAlign::Centre);
  EXPECT_TRUE(text.bold);
  EXPECT_TRUE(text.wrap);

  EXPECT_EQ(part(4).shape->kind, rt::ShapeKind::Polygon);
  EXPECT_EQ(part(4).shape->points, (std::vector<double>{0, 0, 10, 0, 5, 8}));
  EXPECT_EQ(part(5).shape->kind, rt::ShapeKind::Line);
  EXPECT_FALSE(part(5).shape->fill);
  EXPECT_EQ(part(6).shape->bitmap, "LV1_1.jpg");
  EXPECT_EQ(part(6).shape->y, 20);
  EXPECT_EQ(part(7).shape->kind, rt::ShapeKind::Ellipse);
  EXPECT_EQ(part(7).shape->fill, 0x00ff00ffu) << "upper-case hex";
  EXPECT_EQ(part(7).mouseEnabled, false);
}

TEST_F(GoodArt, BitmapsAndBytes) {
  const rt::BitmapDef* hint = lib.bitmap("LV1_1.jpg");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->symbol, "Lock");
  EXPECT_EQ(hint->frame, 6);
  EXPECT_EQ(hint->w, 400);
  EXPECT_EQ(lib.bitmap("dot.png")->file, "images/dot.png");
  EXPECT_EQ(lib.bitmap("dot.png")->frame, 1);
  EXPECT_EQ(lib.bytes, static_cast<long long>(fs::file_size(kFixtures + "/good.json")));
}

TEST(ArtAssets, LoadsTheFolderInOrderAndResolvesAcrossFiles) {
  const std::string dir = kFixtures + "/assets";
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  loadAssets(dir, lib, errors);
  ASSERT_TRUE(errors.ok()) << testing::PrintToString(errors.lines);
  EXPECT_EQ(lib.assetsDir, dir);
  EXPECT_EQ(lib.symbol("Room")->file, dir + "/art/a_room.json");
  EXPECT_EQ(lib.symbol("Lamp")->file, dir + "/art/b_props.json");
  EXPECT_EQ(lib.sounds().size(), 2u);
  EXPECT_EQ(lib.sound("SE_click")->recipe["gain"], 0.5);
  long long total = 0;
  for (const char* f : {"/art/a_room.json", "/art/b_props.json", "/sounds.json"})
    total += static_cast<long long>(fs::file_size(dir + f));
  EXPECT_EQ(lib.bytes, total);
  // A bitmap shape without a size takes its bitmap's, even one defined in a later file.
  const auto& props = lib.symbol("Room")->layers[0].spans;
  EXPECT_EQ(props[1].shape->w, 1);
  EXPECT_EQ(props[2].shape->w, 50);
  EXPECT_EQ(props[2].shape->h, 60);
}

// A scratch assets folder, removed afterwards.
struct ScratchAssets : testing::Test {
  void SetUp() override {
    dir = fs::temp_directory_path() / ("art-test-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "art");
  }
  void TearDown() override { fs::remove_all(dir); }
  void write(const std::string& rel, const std::string& text) const { std::ofstream(dir / rel) << text; }
  std::vector<std::string> load() {
    rt::ArtLibrary lib;
    rt::ArtErrors errors;
    loadAssets(dir.string(), lib, errors);
    return errors.lines;
  }
  fs::path dir;
};

TEST_F(ScratchAssets, MissingFilesAndFolder) {
  write("art/a.json", R"({"bitmaps": {"logo": {"file": "images/logo.png", "w": 2, "h": 2}}})");
  write("sounds.json", R"({"sounds": {"SE_x": {"file": "sounds/x.wav"}}})");
  const std::string d = dir.string();
  EXPECT_EQ(load(), (std::vector<std::string>{d + "/art/a.json: bitmap logo: file \"images/logo.png\" not found in " + d,
                                              d + "/sounds.json: sound SE_x: file \"sounds/x.wav\" not found in " + d}));
  fs::remove_all(dir / "art");
  fs::remove(dir / "sounds.json");
  EXPECT_EQ(load(), (std::vector<std::string>{d + "/art: the art folder is missing"}));
}

TEST_F(ScratchAssets, OneBadFileDoesNotHideTheOthers) {
  write("art/a.json", R"({"symbols": {"A": {"layers": [{"spans": [{"id": 1, "symbol": "B"}]}]}}})");
  write("art/b.json", R"({"symbols": {"B": {}}})");
  write("art/c.json", "{ not json");
  write("art/notes.txt", "ignored");
  auto lines = load();
  ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
  EXPECT_EQ(lines[0].rfind((dir / "art/c.json").string() + ": parse error", 0), 0u) << lines[0];
}

TEST(ArtSounds, MalformedSoundsFiles) {
  struct Case {
    std::string text, line;
  } cases[] = {
      {R"({"sounds": {}, "sound": {}})", "F: unknown member \"sound\""},
      {R"({})", "F: needs \"sounds\""},
      {R"({"sounds": {"SE_a": 3}})", "F: sound SE_a: a sound recipe must be an object"},
      {R"({"sounds": {"SE_a": {"file": 3}}})", "F: sound SE_a: \"file\" must be a string"},
      {R"({"sounds": {"SE_a": {}, "SE_a": {}}})", "F: sound SE_a: defined twice in this file"},
  };
  for (const auto& c : cases) {
    auto path = fs::temp_directory_path() / ("sounds-" + std::to_string(::getpid()) + ".json");
    std::ofstream(path) << c.text;
    rt::ArtLibrary lib;
    rt::ArtErrors errors;
    loadSoundsFile(path.string(), lib, errors);
    fs::remove(path);
    ASSERT_EQ(errors.lines.size(), 1u) << c.text;
    EXPECT_EQ(errors.lines[0], path.string() + c.line.substr(1)) << c.text;
  }
}

TEST(ArtSounds, NameInTwoFilesIsReportedWithBoth) {
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  loadSoundsFile(kFixtures + "/assets/sounds.json", lib, errors);
  auto other = fs::temp_directory_path() / ("more-" + std::to_string(::getpid()) + ".json");
  std::ofstream(other) << R"({"sounds": {"SE_click": {"tones": []}}})";
  loadSoundsFile(other.string(), lib, errors);
  fs::remove(other);
  EXPECT_EQ(errors.lines, std::vector<std::string>{other.string() + ": sound SE_click: defined twice (also in " +
                                                   kFixtures + "/assets/sounds.json)"});
}

TEST(ArtFiles, UnreadableFileIsOneLine) {
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  loadArtFile("/nonexistent/room.json", lib, errors);
  loadArtFile(kFixtures, lib, errors);
  EXPECT_EQ(errors.lines, (std::vector<std::string>{"/nonexistent/room.json: cannot be read",
                                                    kFixtures + ": is a folder, not a file"}));
}

TEST(ArtColours, Forms) {
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  loadArtText(R"({"symbols": {"S": {"layers": [{"spans": [
      {"id": 1, "shape": {"type": "rect", "fill": "#0a0B0c", "stroke": "#01020304"}},
      {"id": 2, "shape": {"type": "text", "colour": "#ffffff00"}}]}]}}})",
              "t.json", lib, errors);
  ASSERT_TRUE(errors.ok()) << testing::PrintToString(errors.lines);
  const auto& spans = lib.symbol("S")->layers[0].spans;
  EXPECT_EQ(spans[0].shape->fill, 0x0a0b0cffu);
  EXPECT_EQ(spans[0].shape->stroke, 0x01020304u);
  EXPECT_EQ(spans[1].shape->colour, 0xffffff00u);
}

// The good file with each member swapped for each wrong kind, cut off anywhere, or with bytes garbled:
// reported, never thrown.
TEST(ArtRobustness, DamagedGoodFileNeverThrows) {
  const std::string text = readFile(kFixtures + "/good.json");
  const rt::Json good = rt::Json::parse(text);
  const rt::Json wrongs[] = {nullptr, rt::Json::array(), rt::Json::object(), "x", -1, 1e300, true};
  const rt::Json leaves = good.flatten();
  for (const auto& [path, value] : leaves.items()) {
    for (const auto& wrong : wrongs) {
      rt::Json damaged = good;
      damaged[rt::Json::json_pointer(path)] = wrong;
      rt::ArtLibrary lib;
      rt::ArtErrors errors;
      EXPECT_NO_THROW({
        loadArtText(damaged.dump(), "t.json", lib, errors);
        resolveArt(lib, errors);
      }) << path;
    }
  }
  for (size_t n = 0; n < text.rfind('}'); n += 7) {
    rt::ArtLibrary lib;
    rt::ArtErrors errors;
    EXPECT_NO_THROW(loadArtText(text.substr(0, n), "t.json", lib, errors));
    EXPECT_FALSE(errors.ok()) << n;
  }
  std::mt19937 rng(7);  // fixed: a failure replays
  for (int i = 0; i < 3000; ++i) {
    std::string damaged = text;
    for (int k = 0; k < 3; ++k) damaged[rng() % damaged.size()] = static_cast<char>(rng() % 256);
    rt::ArtLibrary lib;
    rt::ArtErrors errors;
    EXPECT_NO_THROW({
      loadArtText(damaged, "t.json", lib, errors);
      resolveArt(lib, errors);
    }) << damaged;
  }
}

}  // namespace

// The game reads a room's art when first needed: a shell referring to it starts without it, the first
// look-up reads the whole file, a reference into another room's file waits for its own first use, and a
// file's faults are told when it is read.
TEST_F(ScratchAssets, RoomArtIsReadWhenFirstLookedUp) {
  write("art/shell.json", R"({"symbols": {"Title": {"layers": [{"spans": [{"id": 1, "symbol": "Room01Body"}]}]}},
                             "bitmaps": {"LV1.jpg": {"symbol": "Room01Body", "w": 4, "h": 4}}})");
  write("art/room01.json", R"({"symbols": {"Room01Body": {"layers": [{"spans": [{"id": 1, "symbol": "R2Candy"}]}]},
                                           "Room01Door": {}}})");
  write("art/room02.json", R"({"symbols": {"R2Candy": {}, "R2Broken": {"layers": [{"spans": [{"id": 1, "symbol": "Nowhere"}]}]}}})");
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  rt::loadAssetsRoomsWhenNeeded(dir.string(), lib, errors);
  EXPECT_TRUE(errors.ok()) << testing::PrintToString(errors.lines);
  EXPECT_EQ(lib.symbols().count("Room01Body"), 0u) << "not read at start";
  EXPECT_TRUE(lib.deferred("Room01Door"));
  EXPECT_GT(lib.bytes, 300) << "the loading progress counts the rooms' files";
  ASSERT_NE(lib.symbol("Room01Body"), nullptr);
  EXPECT_NE(lib.symbols().count("Room01Door"), 0u) << "the whole file";
  EXPECT_TRUE(lib.deferred("R2Candy")) << "the next room's file waits";
  testing::internal::CaptureStderr();
  EXPECT_NE(lib.bitmap("LV1.jpg"), nullptr);
  ASSERT_NE(lib.symbol("R2Candy"), nullptr);
  std::string told = testing::internal::GetCapturedStderr();
  EXPECT_NE(told.find("R2Broken"), std::string::npos) << told;
  EXPECT_EQ(lib.symbol("Nowhere"), nullptr);
}
