// Text (Chinese ink in its box, alignment, wrapping, a missing font) and bitmaps (image files, symbol
// frames, rotated and mirrored copies).
#include <cstdlib>
#include <filesystem>

#include <SDL_image.h>

#include "render_fixture.hpp"
#include "rt/window.hpp"

namespace rt::test {
namespace {

// Renders text and bitmap shapes and checks where their pixels land. The text tests wrap a shape
// in a one-object scene through textArt and measure the box of its ink, using ranges because
// glyphs don't fill their cells exactly. The bitmap tests probe colours at points worked out from
// the transforms, with pictures drawn from a file made on the spot or from a symbol's frame. The
// shape string goes into the scene as it is, so it must be a complete JSON object with its own
// quotes escaped.
std::string textArt(const std::string& shape) {
  return R"({"symbols": {"Root": {"layers": [{"name": "l", "spans": [{"id": 1, "name": "t", "shape": )" + shape + "}]}]}}}";
}

TEST(Text, ChineseStringInksInsideItsBox) {
  Scene sc(textArt(R"({"type": "text", "text": "你好世界", "x": 20, "y": 20, "w": 160, "h": 40, "size": 32, "colour": "#000000"})"));
  auto shot = shoot(sc);
  SDL_Rect ink = inkBox(shot.get(), {0, 0, 200, 200});
  ASSERT_GT(ink.w, 0) << "no ink at all";
  EXPECT_GE(ink.x, 20);
  EXPECT_GE(ink.y, 20);
  EXPECT_LE(ink.x + ink.w, 180);
  // The box ends at y 60; the 2 px over it are slack for glyphs reaching slightly below.
  EXPECT_LE(ink.y + ink.h, 62);
  // Four characters of 32 px advance by about 128 px, so 100 leaves room for the blank margins at
  // both ends.
  EXPECT_GT(ink.w, 100) << "four characters of size 32";
}

TEST(Text, AlignsWithinTheBox) {
  struct Case {
    const char* align;
    // Two characters of 30 px are about 60 px wide, so in the 200 px box the centre falls near 30,
    // 100 or 170.
    int lo, hi;  // where the ink's centre may lie
  } cases[] = {{"left", 10, 45}, {"centre", 94, 106}, {"right", 155, 190}};
  for (const Case& c : cases) {
    Scene sc(textArt(std::string(R"({"type": "text", "text": "中文", "w": 200, "h": 40, "size": 30, "colour": "#000000", "align": ")") + c.align + "\"}"));
    SDL_Rect ink = inkBox(shoot(sc).get(), {0, 0, 200, 60});
    int mid = ink.x + ink.w / 2;
    // The width is tested first because an empty ink box has no meaningful centre.
    EXPECT_TRUE(ink.w > 0 && mid >= c.lo && mid <= c.hi) << c.align << ": ink centre " << mid;
  }
}

TEST(Text, WrapsAtTheBoxWidth) {
  const char* line = "一二三四五六七八九十一二三四五六";
  Scene wrapped(textArt(std::string(R"({"type": "text", "text": ")") + line + R"(", "x": 10, "y": 10, "w": 100, "h": 120, "size": 20, "colour": "#000000", "wrap": true})"));
  SDL_Rect ink = inkBox(shoot(wrapped).get(), {0, 0, 200, 200});
  // The limit is the box's right edge, 10 + 100, plus 2 px of slack.
  EXPECT_LE(ink.x + ink.w, 112) << "wrapped text stays within w";
  EXPECT_GT(ink.h, 50) << "sixteen characters of 20 make three lines in 100";
  // The same text without the wrap flag. Only its height is checked, since a line of about 320 px
  // runs past both the box and the picture.
  Scene single(textArt(std::string(R"({"type": "text", "text": ")") + line + R"(", "x": 10, "y": 10, "w": 100, "h": 120, "size": 20, "colour": "#000000"})"));
  EXPECT_LT(inkBox(shoot(single).get(), {0, 0, 200, 200}).h, 30) << "without wrap it is one line";
}

TEST(Text, MissingFontDrawsNoTextAndKeepsGoing) {
  // The variable stays set through loading and drawing, and is cleared before the assertions: a
  // failing ASSERT leaves the test at once and would otherwise pass the bad font on to later tests
  // in this process.
  setenv("ER_FONT", "/nonexistent/font.ttf", 1);
  Scene sc(textArt(R"({"type": "text", "text": "你好", "w": 200, "h": 40, "size": 30, "colour": "#000000"})"));
  auto shot = shoot(sc);
  unsetenv("ER_FONT");
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(inkBox(shot.get(), {0, 0, 200, 200}).w, 0);
}

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kYellow{255, 255, 0};

// A 20 x 20 picture in four colours:  red green / blue yellow.
std::string writeQuadrants() {
  // The process id keeps test programs running side by side from writing to the same file.
  auto dir = std::filesystem::temp_directory_path() / ("er-render-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_ARGB8888);
  Uint32 c[4] = {SDL_MapRGB(s->format, 255, 0, 0), SDL_MapRGB(s->format, 0, 255, 0), SDL_MapRGB(s->format, 0, 0, 255),
                 SDL_MapRGB(s->format, 255, 255, 0)};
  for (int q = 0; q < 4; ++q) {
    // q % 2 picks the column and q / 2 the row: q = 2 gives (0, 10), the blue quarter at bottom
    // left.
    SDL_Rect r{(q % 2) * 10, (q / 2) * 10, 10, 10};
    SDL_FillRect(s, &r, c[q]);
  }
  // EXPECT rather than ASSERT, because a fatal assertion needs a function that returns void.
  EXPECT_EQ(IMG_SavePNG(s, (dir / "quad.png").c_str()), 0);
  SDL_FreeSurface(s);
  return dir.string();
}

TEST(Bitmaps, ImageFileStraightRotatedAndMirrored) {
  const char* art = R"({"bitmaps": {"quad.png": {"file": "quad.png", "w": 20, "h": 20}},
    "symbols": {
      "Pic": {"layers": [{"name": "l", "spans": [{"id": 1, "shape": {"type": "bitmap", "name": "quad.png", "w": 40, "h": 40}}]}]},
      "Root": {"layers": [{"name": "l", "spans": [
        {"id": 1, "symbol": "Pic"},
        {"id": 2, "symbol": "Pic", "x": 100, "r": 90},
        {"id": 3, "symbol": "Pic", "x": 120, "y": 40, "sy": -1}]}]}}})";
  Scene sc(art, 200, 100);
  // The folder is set after the scene is loaded, so this test needs image files to be opened no
  // earlier than the drawing.
  sc.lib.assetsDir = writeQuadrants();
  auto shot = shoot(sc);
  // Each quarter is 20 px wide once drawn at 40 x 40, and the probes sit in the middle of a
  // quarter. The turned copy maps (x, y) to (100 - y, x), so the green quarter at (30, 10) moves
  // to (90, 30). The mirrored copy maps y to 40 - y, which puts red at the bottom.
  struct {
    const char* what;
    int x, y;
    Rgb want;
  } probes[] = {
      {"straight top-left", 10, 10, kRed},     {"straight top-right", 30, 10, kGreen},
      {"straight bottom-left", 10, 30, kBlue}, {"straight bottom-right", 30, 30, kYellow},
      {"turned: top-left", 90, 10, kRed},      {"turned: top-right below it", 90, 30, kGreen},
      {"turned: bottom-left to its left", 70, 10, kBlue}, {"turned: bottom-right", 70, 30, kYellow},
      {"mirrored: top-left at the bottom", 130, 30, kRed}, {"mirrored: bottom-left on top", 130, 10, kBlue},
      {"mirrored: top-right", 150, 30, kGreen},
  };
  // The wide tolerance allows for colour shifts when the 20 px picture is enlarged.
  for (const auto& p : probes) EXPECT_PRED3(near, pixel(shot.get(), p.x, p.y), p.want, 40) << p.what;
}

TEST(Bitmaps, SymbolFrameRenderedScaledToFit) {
  // Pic's frame 2 is a 20 x 10 blue bar: fitted into 40 x 40 it fills the middle rows only.
  const char* art = R"({"bitmaps": {"bar": {"symbol": "Pic", "frame": 2, "w": 40, "h": 40}},
    "symbols": {
      "Pic": {"frames": 2, "layers": [{"name": "l", "spans": [
        {"id": 1, "from": 1, "to": 1, "shape": {"type": "rect", "w": 20, "h": 10, "fill": "#ff0000"}},
        {"id": 2, "from": 2, "to": 2, "shape": {"type": "rect", "w": 20, "h": 10, "fill": "#0000ff"}}]}]},
      "Root": {"layers": [{"name": "l", "spans": [
        {"id": 1, "shape": {"type": "bitmap", "name": "bar", "x": 10, "y": 10, "w": 80, "h": 80}}]}]}}})";
  Scene sc(art, 100, 100);
  auto shot = shoot(sc);
  // The 20 x 10 frame grows by 2, the smaller of 40 / 20 and 40 / 10, to 40 x 20. Drawn at 80 x 80
  // from (10, 10), the bar covers x 10 to 90 and y 30 to 70. Stretching it to fill the bitmap
  // instead would turn the probes at y 20 and y 80 blue.
  EXPECT_PRED3(near, pixel(shot.get(), 50, 50), kBlue, 40) << "frame 2, not frame 1";
  EXPECT_PRED3(near, pixel(shot.get(), 50, 20), kWhite, 3) << "above the fitted bar";
  EXPECT_PRED3(near, pixel(shot.get(), 50, 80), kWhite, 3) << "below the fitted bar";
  EXPECT_PRED3(near, pixel(shot.get(), 15, 50), kBlue, 40) << "the bar spans the full width";
}

TEST(Bitmaps, WindowIconIsTheSymbolFrameAtTheBitmapsSize) {
  const char* art = R"({"bitmaps": {"icon": {"symbol": "Pic", "frame": 2, "w": 32, "h": 32}, "file.png": {"file": "x.png", "w": 8, "h": 8}},
    "symbols": {"Pic": {"frames": 2, "layers": [{"name": "l", "spans": [
      {"id": 1, "from": 1, "to": 1, "shape": {"type": "rect", "w": 20, "h": 20, "fill": "#ff0000"}},
      {"id": 2, "from": 2, "to": 2, "shape": {"type": "rect", "w": 20, "h": 20, "fill": "#0000ff"}}]}]}}})";
  // The art is loaded without a Scene, so the test makes no stage of its own and the last check
  // can expect none to be current.
  ArtLibrary lib;
  ArtErrors errors;
  loadArtText(art, "icon.json", lib, errors);
  auto icon = renderIcon(lib, "icon");
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(icon->w, 32);
  EXPECT_EQ(icon->h, 32);
  // The 20 px square grows by 1.6 to fill all 32 px, so points near opposite corners must be blue.
  EXPECT_PRED3(near, pixel(icon.get(), 2, 2), kBlue, 3) << "frame 2, filling the picture";
  EXPECT_PRED3(near, pixel(icon.get(), 29, 29), kBlue, 3);
  EXPECT_EQ(renderIcon(lib, "nothing"), nullptr);
  EXPECT_EQ(renderIcon(lib, "file.png"), nullptr) << "only symbol frames are drawn";
  EXPECT_EQ(Stage::current(), nullptr) << "its own stage is gone with it";
}

TEST(Bitmaps, UnreadableFileAndUnknownNameDrawNothing) {
  const char* art = R"({"bitmaps": {"gone.png": {"file": "no/such/file.png", "w": 20, "h": 20}},
    "symbols": {"Root": {"layers": [{"name": "l", "spans": [
      {"id": 1, "shape": {"type": "bitmap", "name": "gone.png", "w": 40, "h": 40}}]}]}}})";
  Scene sc(art, 100, 100);
  auto a = shoot(sc);
  auto b = shoot(sc);  // reported once, then quietly skipped
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(inkBox(b.get(), {0, 0, 100, 100}).w, 0);
}

}  // namespace
}  // namespace rt::test
