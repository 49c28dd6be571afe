// Headless shots of shapes and of the tree's transforms, alpha, visibility and letterboxing, checked by
// pixel probes at known points.
#include "render_fixture.hpp"

namespace rt::test {
namespace {

// Loads small scenes written as JSON, renders them to a surface and compares pixels with colours
// worked out by hand. A test builds a Scene from an art string, takes a picture with shoot and
// hands the surface to expectProbes with a list of points. The points follow from the numbers in
// the art strings, so moving or resizing a shape means moving its probes too. The see-through fill
// and the masks are also scanned over many pixels, because a few points could miss a thin seam or
// a stray patch.
struct Probe {
  const char* what;
  int x, y;
  Rgb want;
};

// The null check returns from this helper alone, so the calling test carries on after it. The
// probes use EXPECT, so one run reports each wrong point.
void expectProbes(SDL_Surface* s, const std::vector<Probe>& probes, int tol = 3) {
  ASSERT_NE(s, nullptr);
  for (const Probe& p : probes) EXPECT_PRED3(near, pixel(s, p.x, p.y), p.want, tol) << p.what << " at " << p.x << "," << p.y;
}

constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0}, kYellow{255, 255, 0},
    kMagenta{255, 0, 255};

// 200 x 200:  rect  rounded  ellipse  /  U-shaped polygon  line  stroked rect
const char* kShapes = R"({"symbols": {"Root": {"layers": [{"name": "l", "spans": [
  {"id": 1, "shape": {"type": "rect", "x": 10, "y": 10, "w": 40, "h": 30, "fill": "#ff0000"}},
  {"id": 2, "shape": {"type": "rect", "x": 60, "y": 10, "w": 60, "h": 60, "radius": 30, "fill": "#00ff00"}},
  {"id": 3, "shape": {"type": "ellipse", "x": 130, "y": 10, "w": 60, "h": 30, "fill": "#0000ff"}},
  {"id": 4, "shape": {"type": "polygon", "points": [0,0, 60,0, 60,60, 45,60, 45,15, 15,15, 15,60, 0,60], "fill": "#ff00ff"}, "x": 10, "y": 100},
  {"id": 5, "shape": {"type": "line", "x": 100, "y": 100, "points": [0,0, 90,0], "stroke": "#000000", "lw": 4}},
  {"id": 6, "shape": {"type": "rect", "x": 100, "y": 130, "w": 60, "h": 40, "fill": "#ffff00", "stroke": "#0000ff", "lw": 4}}
]}]}}})";

TEST(Shapes, FillsStrokesAndOutlines) {
  Scene sc(kShapes);
  auto shot = shoot(sc);
  // The rounded rect's radius is half its side, making a circle round (90, 40): the probe at (63,
  // 13) is about 38 px away, beyond the radius of 30. The polygon is shifted by x 10 and y 100, so
  // its notch covers x 25 to 55 and y 115 to 160, and (40, 140) would turn magenta if the fill
  // ignored the concave outline.
  expectProbes(shot.get(), {
      {"rect", 30, 25, kRed},
      {"outside the rect", 5, 5, kWhite},
      {"rounded rect centre", 90, 40, kGreen},
      {"rounded corner cut away", 63, 13, kWhite},
      {"ellipse centre", 160, 25, kBlue},
      {"ellipse box corner", 132, 12, kWhite},
      {"polygon arm", 15, 150, kMagenta},
      {"polygon base", 40, 105, kMagenta},
      {"concave notch", 40, 140, kWhite},
      {"line", 150, 100, kBlack},
      {"beside the line", 150, 106, kWhite},
      {"stroked rect inside", 130, 150, kYellow},
      {"stroke on the left edge", 100, 150, kBlue},
      {"stroke on the top edge", 130, 130, kBlue},
  });
}

// A see-through fill is one even colour inside: no seam where the rasteriser's slices meet, whatever the
// size and the fraction of a pixel it starts at (the globe of a sweet machine showed one at some zooms).
TEST(Shapes, ASeeThroughFillHasNoSeamInside) {
  std::string spans;
  // Each ellipse is 8 px high in a 10 px row of its own. The steps of 0.37 and 1.3 give each a
  // different fractional start and width; the last ends near x 186, inside the 200 px stage.
  for (int i = 0; i < 20; ++i) {
    double x = 4 + 0.37 * i, w = 150 + 1.3 * i;
    spans += std::string(i ? "," : "") + R"({"id": )" + std::to_string(i + 1) + R"(, "shape": {"type": "ellipse", "x": )" +
             std::to_string(x) + R"(, "y": )" + std::to_string(10 * i + 4) + R"(, "w": )" + std::to_string(w) +
             R"(, "h": 8, "fill": "#0000ffcc"}, "v": false})";
  }
  Scene sc(R"({"symbols": {"Root": {"layers": [{"name": "l", "spans": [)" + spans + "]}]}}}", 200, 210);
  for (int i = 0; i < 20; ++i) {
    // One ellipse shows at a time. This counts on child k being span k of the single layer.
    for (int k = 0; k < 20; ++k) sc.top().children()[k]->setVisible(k == i);
    auto shot = shoot(sc);
    ASSERT_NE(shot, nullptr);
    // These formulas repeat the building loop and must change with it. The row y is the ellipse's
    // middle: its top, 10 * i + 4, plus half of 8.
    double x = 4 + 0.37 * i, w = 150 + 1.3 * i;
    int y = 10 * i + 8;
    // The centre is the reference, so evenness is tested, not an exact blend. Blue at alpha cc
    // (0.8) over white leaves red at 51; blended twice where slices overlap, it would drop to
    // about 10, far beyond the tolerance of 3.
    Rgb want = pixel(shot.get(), static_cast<int>(x + w / 2), y);
    // Only the middle 60 percent is scanned, x 34 to 123 for the first ellipse, where the row lies
    // well inside the smoothed rim.
    for (int px = static_cast<int>(x + w * 0.2); px < static_cast<int>(x + w * 0.8); ++px)
      ASSERT_PRED3(near, pixel(shot.get(), px, y), want, 3) << "ellipse " << i << " (" << w << " wide from " << x << "), at x " << px;
  }
}

// 200 x 200: hidden, half alpha, alpha down the tree, alpha 0, a rotated bar, a scaled container.
const char* kTree = R"({"symbols": {
  "Black": {"layers": [{"name": "l", "spans": [{"id": 1, "shape": {"type": "rect", "w": 20, "h": 20, "fill": "#000000"}}]}]},
  "Half": {"layers": [{"name": "l", "spans": [{"id": 1, "symbol": "Black", "a": 0.5}]}]},
  "Bar": {"layers": [{"name": "l", "spans": [{"id": 1, "shape": {"type": "rect", "w": 80, "h": 20, "fill": "#000000"}}]}]},
  "Hidden": {"layers": [{"name": "l", "spans": [{"id": 1, "symbol": "Black"}, {"id": 2, "symbol": "Black", "x": 20}]}]},
  "Root": {"layers": [{"name": "l", "spans": [
    {"id": 1, "symbol": "Hidden", "x": 10, "y": 10, "v": false},
    {"id": 2, "symbol": "Black", "x": 60, "y": 10, "a": 0.5},
    {"id": 3, "symbol": "Half", "x": 90, "y": 10, "a": 0.5},
    {"id": 4, "symbol": "Black", "x": 120, "y": 10, "a": 0},
    {"id": 5, "symbol": "Bar", "x": 100, "y": 100, "r": 90},
    {"id": 6, "symbol": "Half", "x": 10, "y": 100, "s": 2}
  ]}]}}})";

TEST(Tree, VisibilityAlphaRotationAndScale) {
  Scene sc(kTree);
  auto shot = shoot(sc);
  // Black at 0.5 over white gives 127.5, and 0.5 inside 0.5 leaves 0.25, so 255 * 0.75 = 191.
  // Turned by 90, the bar's local (x, y) lands at (100 - y, 100 + x), covering x 80 to 100 and y
  // 100 to 180. The square of 20 scaled by 2 covers x 10 to 50 and y 100 to 140.
  expectProbes(shot.get(), {
      {"hidden object", 20, 20, kWhite},
      {"child of a hidden object", 40, 20, kWhite},
      {"alpha 0.5 halves black over white", 70, 20, {128, 128, 128}},
      {"alpha multiplies down the tree", 100, 20, {191, 191, 191}},
      {"alpha 0", 130, 20, kWhite},
      {"rotated bar, far corner", 82, 177, kBlack},
      {"rotated bar, near end", 95, 105, kBlack},
      {"where the bar lay before turning", 170, 110, kWhite},
      {"scaled container, far inside", 45, 135, {128, 128, 128}},
      {"beyond the scaled square", 55, 145, kWhite},
  }, 4);
}

// A span's mask names a child inside the symbol it places, so the same name can serve at each
// level. The masks are green and the art is not, which lets a drawn mask be told apart.
const char* kMasks = R"({"symbols": {
  "Masked": {"layers": [
    {"name": "art", "spans": [{"id": 1, "shape": {"type": "rect", "w": 100, "h": 100, "fill": "#ff0000"}}]},
    {"name": "m", "spans": [{"id": 1, "name": "mask_mc", "shape": {"type": "rect", "x": 25, "y": 25, "w": 50, "h": 50, "fill": "#00ff00"}}]}]},
  "Inner": {"layers": [
    {"name": "art", "spans": [{"id": 1, "shape": {"type": "rect", "w": 100, "h": 100, "fill": "#0000ff"}}]},
    {"name": "m", "spans": [{"id": 1, "name": "mask_mc", "shape": {"type": "rect", "x": 50, "y": 50, "w": 50, "h": 50, "fill": "#00ff00"}}]}]},
  "Outer": {"layers": [
    {"name": "art", "spans": [{"id": 1, "symbol": "Inner", "mask": "mask_mc"}]},
    {"name": "m", "spans": [{"id": 1, "name": "mask_mc", "shape": {"type": "rect", "x": 25, "y": 25, "w": 50, "h": 50, "fill": "#00ff00"}}]}]},
  "Root": {"layers": [{"name": "l", "spans": [
    {"id": 1, "symbol": "Masked", "mask": "mask_mc"},
    {"id": 2, "symbol": "Outer", "x": 100, "mask": "mask_mc"}
  ]}]}}})";

TEST(Masks, ClipToTheMaskBoundsAndNestInsideEachOther) {
  Scene sc(kMasks);
  auto shot = shoot(sc);
  // On screen the outer mask covers x 125 to 175, y 25 to 75, and the inner one x 150 to 200, y 50
  // to 100. Blue may show only where they overlap, x 150 to 175 and y 50 to 75.
  expectProbes(shot.get(), {
      {"inside the mask", 50, 50, kRed},
      {"outside the mask", 10, 10, kWhite},
      {"outside the mask, far side", 90, 90, kWhite},
      {"inner and outer masks overlap", 160, 60, kBlue},
      {"outer mask only", 130, 30, kWhite},
      {"inner mask only", 190, 90, kWhite},
  });
  // A 5 px grid can't step over masks 50 px wide.
  for (int y = 0; y < 200; y += 5)
    for (int x = 0; x < 200; x += 5) ASSERT_FALSE(near(pixel(shot.get(), x, y), kGreen)) << "a mask was drawn at " << x << "," << y;
}

TEST(Screen, ShowAllWithDarkBands) {
  const char* art = R"({"symbols": {"Root": {"layers": [{"name": "l", "spans": [
      {"id": 1, "shape": {"type": "rect", "w": 50, "h": 50, "fill": "#ff0000"}}]}]}}})";
  Scene wide(art, 100, 100);
  // The scale is the smaller of 400 / 100 and 200 / 100, so the game is 200 px wide between bands
  // of 100. The temporary surface lives until the whole call ends, so get() stays valid here.
  expectProbes(shoot(*wide.stage, 400, 200).get(), {
      {"left band", 20, 100, kBand},
      {"right band", 380, 100, kBand},
      {"game area", 250, 150, kWhite},
      {"scaled content", 190, 90, kRed},
      {"content edge", 210, 110, kWhite},
  });
  Scene tall(art, 100, 100);
  tall.stage->setAlign(Align::Bottom);
  // At scale 1 the spare 100 px all go on top. Centred, the game would start at y 50 and both of
  // the first two probes would fail.
  expectProbes(shoot(*tall.stage, 100, 200).get(), {
      {"top band (bottom aligned)", 50, 50, kBand},
      {"content at the bottom", 10, 110, kRed},
      {"game area", 80, 190, kWhite},
  });
}

TEST(Screen, ShotLeavesTheStageScreenSizeAsItWas) {
  Scene sc(kShapes);
  sc.stage->setScreenSize(300, 500);
  auto shot = shoot(*sc.stage, 200, 200);
  EXPECT_EQ(sc.stage->fullScreenWidth(), 300);
  EXPECT_EQ(sc.stage->fullScreenHeight(), 500);
  // This shows the shot used its own 200 x 200 size: fitted to 300 x 500, the point would fall in
  // the top band.
  EXPECT_PRED3(near, pixel(shot.get(), 30, 25), kRed, 3);
}

}  // namespace
}  // namespace rt::test
