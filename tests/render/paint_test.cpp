// Gradient fills and drop shadows, in a plain headless shot and through the cached pictures alike.
#include "render_fixture.hpp"

namespace rt::test {
namespace {

// 200 x 200: a red-to-blue rect lit from above, a white-to-black radial disc, a grey card with a shadow.
const char* kPaint = R"({"symbols": {"Root": {"layers": [{"name": "l", "spans": [
  {"id": 1, "shape": {"type": "rect", "x": 10, "y": 10, "w": 40, "h": 100, "fill": {"linear": 90, "stops": ["#ff0000", "#0000ff"]}}},
  {"id": 2, "shape": {"type": "ellipse", "x": 60, "y": 10, "w": 100, "h": 100,
                      "fill": {"radial": [0.5, 0.5, 0.5], "stops": [[0, "#ffffff"], [1, "#000000"]]}}},
  {"id": 3, "shape": {"type": "rect", "x": 20, "y": 130, "w": 60, "h": 30, "fill": "#808080",
                      "shadow": {"dx": 0, "dy": 10, "blur": 8, "colour": "#000000ff"}}}
]}]}}})";

// A software renderer kept across frames, drawing the cached way.
SurfacePtr cachedShot(Stage& st) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(s.get());
  {
    Renderer r(st, sdl);
    r.render();
    r.render();  // the second frame draws from the pictures
  }
  SDL_DestroyRenderer(sdl);
  return s;
}

void expectPaint(SDL_Surface* s, const char* how) {
  SCOPED_TRACE(how);
  Rgb top = pixel(s, 30, 12), mid = pixel(s, 30, 60), bottom = pixel(s, 30, 108);
  EXPECT_TRUE(top.r > 240 && top.b < 15) << top << ": red at the top";
  EXPECT_TRUE(bottom.b > 240 && bottom.r < 15) << bottom << ": blue at the bottom";
  EXPECT_TRUE(std::abs(mid.r - 128) < 12 && std::abs(mid.b - 128) < 12) << mid << ": half way between";
  EXPECT_PRED3(near, pixel(s, 110, 60), kWhite, 12) << "the disc's centre";
  Rgb rim = pixel(s, 110, 14);
  EXPECT_LT(rim.r, 40) << rim << ": dark near the disc's edge";
  Rgb under = pixel(s, 50, 163), below = pixel(s, 50, 175), far = pixel(s, 50, 190), side = pixel(s, 5, 145);
  EXPECT_LT(under.r, below.r) << "the shadow is darkest under the card";
  EXPECT_LT(below.r, far.r) << "and fades out below it";
  EXPECT_LT(under.r, 200) << under;
  EXPECT_PRED3(near, far, kWhite, 6) << "nothing past the blur";
  EXPECT_PRED3(near, side, kWhite, 6) << "nor to the side";
  EXPECT_PRED3(near, pixel(s, 50, 145), (Rgb{128, 128, 128}), 3) << "the card over its own shadow";
}

TEST(Paint, GradientsAndShadowsPlainAndCached) {
  Scene sc(kPaint);
  expectPaint(shoot(sc).get(), "plain");
  expectPaint(cachedShot(*sc.stage).get(), "cached");
}

}  // namespace
}  // namespace rt::test
