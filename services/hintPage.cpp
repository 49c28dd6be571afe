// Layout of a hint step in the panels' own coordinates.
#include "services/hintPage.hpp"

#include "rt/stage.hpp"

std::string hintPictureName(int room, int step) {
  return "LV" + std::to_string(room) + "_" + std::to_string(step + 1) + ".jpg";
}

// A missing picture leaves the text alone on the panel: the rooms make their pictures from their art.
rt::Bitmap* addHintPicture(rt::Container& panel, int room, int step) {
  rt::Stage* stage = rt::Stage::current();
  auto bmp = stage ? stage->factory().makeBitmap(hintPictureName(room, step)) : nullptr;
  if (!bmp) return nullptr;
  bmp->setPosition(101, 150);
  bmp->setMouseEnabled(false);
  panel.addChild(bmp);
  return bmp.get();
}

rt::TextField* addHintText(rt::Container& panel) {
  rt::ShapeDef d;
  d.kind = rt::ShapeKind::Text;
  d.w = 420;
  d.h = 200;
  d.size = 20;
  d.colour = 0xffffffff;
  d.wrap = true;
  auto text = std::make_shared<rt::TextField>(d);
  text->setName("hint_txt");
  text->setPosition(107, 590);
  text->setMouseEnabled(false);
  panel.addChild(text);
  return text.get();
}
