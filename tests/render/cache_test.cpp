// The renderer draws only when the stage changed, and rasterises text and bitmaps once while they hold.
#include "render_fixture.hpp"

namespace rt::test {
namespace {

// The counts expected below come from this art: two texts and one symbol bitmap. The objects sit
// one below another without overlapping, so moving the box does not touch the others.
const char* kArt = R"({"bitmaps": {"pic": {"symbol": "Pic", "w": 40, "h": 40}},
  "symbols": {
    "Pic": {"layers": [{"name": "l", "spans": [{"id": 1, "shape": {"type": "ellipse", "w": 20, "h": 20, "fill": "#336699"}}]}]},
    "Root": {"layers": [{"name": "l", "spans": [
      {"id": 1, "name": "box", "shape": {"type": "rect", "w": 20, "h": 20, "fill": "#ff0000"}},
      {"id": 2, "name": "label", "shape": {"type": "text", "text": "房间", "y": 40, "w": 200, "h": 40, "size": 24}},
      {"id": 3, "shape": {"type": "text", "text": "固定", "y": 90, "w": 200, "h": 40, "size": 24}},
      {"id": 4, "shape": {"type": "bitmap", "name": "pic", "y": 140, "w": 40, "h": 40}}]}]}}})";

// A software renderer onto a surface, as the headless shots use, kept across frames.
struct Offscreen {
  explicit Offscreen(Stage& s)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface),
        sdl(SDL_CreateSoftwareRenderer(surface.get())),
        renderer(std::make_unique<Renderer>(s, sdl)) {}
  ~Offscreen() {
    // The Renderer goes before the SDL_Renderer it was given. The surface, which that one draws
    // onto, is freed last, by its own member destructor after this body.
    renderer.reset();
    SDL_DestroyRenderer(sdl);
  }
  // Members are initialised in the order they are declared, and each one is built from the one
  // before, so this order must stay.
  SurfacePtr surface;
  SDL_Renderer* sdl;
  std::unique_ptr<Renderer> renderer;
};

TEST(Redraw, OnlyWhenTheStageChanged) {
  Scene sc(kArt);
  Offscreen off(*sc.stage);
  Renderer& r = *off.renderer;
  EXPECT_TRUE(r.renderIfChanged()) << "the first frame";
  EXPECT_FALSE(r.renderIfChanged()) << "nothing moved, even though the symbol bitmap was built off the display";
  sc.stage->tick();
  EXPECT_FALSE(r.renderIfChanged()) << "a tick of a still scene";
  sc.find("box")->setX(30);
  EXPECT_TRUE(r.renderIfChanged());
  EXPECT_FALSE(r.renderIfChanged());
  r.invalidate();
  EXPECT_TRUE(r.renderIfChanged()) << "after an expose";
  // The first frame, the moved box and the invalidate make three; the calls that returned false
  // are not counted.
  EXPECT_EQ(r.stats().framesDrawn, 3);
  // At x 30 the 20 wide box covers 30 to 49, so this point is inside its new place and outside the
  // old one.
  EXPECT_PRED3(near, pixel(off.surface.get(), 35, 10), (Rgb{255, 0, 0}), 3) << "the moved box is drawn";
}

TEST(Redraw, TextAndBitmapsAreRasterisedOnce) {
  Scene sc(kArt);
  Offscreen off(*sc.stage);
  Renderer& r = *off.renderer;
  // Stops the test here without a font, since the text counts below would mean nothing.
  ASSERT_TRUE(r.hasFont());
  r.render();
  RenderStats first = r.stats();
  EXPECT_EQ(first.textsRasterised, 2);
  EXPECT_EQ(first.bitmapsRasterised, 1);
  // Moving the box gives the next frame something new to draw while both texts and the bitmap stay
  // the same.
  sc.find("box")->setX(50);
  r.render();
  r.render();
  EXPECT_EQ(r.stats().textsRasterised, 2) << "unchanged text is reused";
  EXPECT_EQ(r.stats().bitmapsRasterised, 1) << "the symbol bitmap is reused";
  sc.find<TextField>("label")->setText("走廊");
  EXPECT_TRUE(r.renderIfChanged());
  EXPECT_EQ(r.stats().textsRasterised, 3) << "only the changed text";
  // This text was rasterised in the first frame and then replaced. The count stays at 3, the two
  // first texts plus the changed one, so a text is kept after its field has moved on to another.
  sc.find<TextField>("label")->setText("房间");
  r.render();
  EXPECT_EQ(r.stats().textsRasterised, 3) << "the earlier text is still cached";
}

}  // namespace
}  // namespace rt::test

namespace rt::test {
namespace {

// A pixel of the kept frame that the renderer should not touch: a redraw of anything else leaves it.
void mark(SDL_Surface* s, int x, int y) { static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = 0xff00ff00; }

TEST(Redraw, OnlyTheChangedRectanglesAndNothingForChangesOffTheDisplay) {
  Scene sc(kArt);
  Offscreen off(*sc.stage);
  Renderer& r = *off.renderer;
  r.render();
  SDL_Surface* s = off.surface.get();
  // The point lies outside every object of the art and away from both places of the box, so only a
  // redraw of the whole frame would paint over it.
  mark(s, 150, 190);
  sc.find("box")->setX(30);  // the box moves 30 to the right: its old and new place are drawn
  EXPECT_TRUE(r.renderIfChanged());
  EXPECT_PRED3(near, pixel(s, 35, 10), (Rgb{255, 0, 0}), 3) << "the new place";
  EXPECT_PRED3(near, pixel(s, 5, 10), kWhite, 3) << "the old place is cleared";
  EXPECT_EQ(pixel(s, 150, 190), (Rgb{0, 255, 0})) << "far from the change nothing is drawn";
  // The object is created but never added to the root, so moving it must not count as a change of
  // the stage.
  auto loose = sc.stage->factory().make("Pic");
  loose->setX(10);  // not on the display
  EXPECT_FALSE(r.renderIfChanged());
  // Hiding leaves nothing to draw for the box, but its last place still has to be painted over
  // with the background.
  sc.find("box")->setVisible(false);
  EXPECT_TRUE(r.renderIfChanged());
  EXPECT_PRED3(near, pixel(s, 35, 10), kWhite, 3) << "a hidden object's place is cleared";
  r.invalidate();
  r.renderIfChanged();
  // The mark survived the partial redraws above; now that it is gone, the full redraw is shown to
  // reach areas where nothing changed.
  EXPECT_NE(pixel(s, 150, 190), (Rgb{0, 255, 0})) << "an expose draws everything";
}

}  // namespace
}  // namespace rt::test
