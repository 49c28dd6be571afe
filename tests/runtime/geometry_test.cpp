// Transforms, bounds, masks and the clamped properties.
#include "fixture.hpp"

namespace {

// Checks rotation, alpha, scale, bounds and masking on a small stage, plus two double-to-int
// helpers. SetUp only fills the library; each stage test builds its own World from it, so a
// changed clip does not carry over to the next test. In Root the leaf is 100x50 at (10, 20), and
// the masked container starts at x 300, so stage x 310 is 10 units inside it.
struct GeometryTest : ::testing::Test {
  void SetUp() override {
    lib.sym("Leaf").shape(fx::box(100, 50), 1, 1);
    lib.sym("Masked").frames(1).child("pic", "Leaf", 1, 1).child("mask_mc", "Leaf", 1, 1, 1);
    lib.sym("Root").frames(1).child("leaf", "Leaf", 1, 1, 0, 10, 20).child("masked", "Masked", 1, 1, 1, 300, 0);
  }
  fx::Lib lib;
};

TEST_F(GeometryTest, RotationWrapsAndAlphaClamps) {
  fx::World w(lib.lib);
  auto* o = w.root().require("leaf");
  struct { double in, want; } rot[] = {{190, -170}, {-190, 170}, {180, 180}, {720, 0}, {-540, -180}};
  // Both ends of the range are legal and keep their sign: 180 stays 180, while -540 plus one full
  // turn gives -180.
  for (auto& r : rot) {
    o->setRotation(r.in);
    EXPECT_DOUBLE_EQ(o->rotation(), r.want) << r.in;
  }
  o->setAlpha(0.7);
  for (int i = 0; i < 10; ++i) o->setAlpha(o->alpha() + 0.1);
  EXPECT_EQ(o->alpha(), 1.0) << "repeated additions end exactly at 1";
  o->setAlpha(-3);
  EXPECT_EQ(o->alpha(), 0.0);
}

TEST_F(GeometryTest, BoundsInParentSpaceWhetherOrNotVisible) {
  fx::World w(lib.lib);
  auto* o = w.root().require("leaf");
  o->setVisible(false);
  o->setScaleX(2);
  rt::Rect b = o->bounds();
  EXPECT_DOUBLE_EQ(b.x, 10);
  EXPECT_DOUBLE_EQ(b.width, 200);
  EXPECT_DOUBLE_EQ(b.height, 50);
  // Width is set through the scale: 50 over the unscaled 100 gives 0.5, replacing the earlier
  // factor of 2.
  o->setWidth(50);
  EXPECT_DOUBLE_EQ(o->scaleX(), 0.5);
}

TEST_F(GeometryTest, MaskWidthUncoversFromZero) {
  fx::World w(lib.lib);
  auto* m = w.root().require<rt::Container>("masked");
  auto* mask = m->require("mask_mc");
  m->setMask(mask);
  mask->setWidth(0);
  EXPECT_EQ(w.stage.hitTest({310, 10}), nullptr) << "a zero-width mask hides everything";
  // The mask now covers stage x 300 to 340, so 310 is inside it and 350 is not.
  mask->setWidth(40);
  EXPECT_EQ(w.stage.hitTest({310, 10}), m->require("pic"));
  EXPECT_EQ(w.stage.hitTest({350, 10}), nullptr);
  EXPECT_TRUE(mask->isMask());
}

TEST(IntegerHelpers, TruncationAndFloorDiffer) {
  EXPECT_EQ(rt::truncInt(-2.5), -2);
  EXPECT_EQ(rt::floorInt(-2.5), -3);
  EXPECT_EQ(rt::truncInt(2.9), 2);
}

}  // namespace
