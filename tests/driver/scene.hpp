// A small display tree for the driver's tests, built in code so each case can see the fault it catches.
#pragma once
#include <memory>
#include <string>

#include "rt/display.hpp"
#include "rt/stage.hpp"

namespace drivertest {

inline std::shared_ptr<rt::Graphic> rect(double w, double h) {
  rt::ShapeDef d;
  d.kind = rt::ShapeKind::Rect;
  d.w = w, d.h = h;
  d.fill = 0x8899aaff;
  return std::make_shared<rt::Graphic>(d);
}

// A clip at (x, y) whose own graphics are a w x h rectangle; added to `parent` when given.
inline rt::Clip* box(rt::Container* parent, const std::string& name, double x, double y, double w, double h) {
  auto c = std::make_shared<rt::Clip>();
  c->setName(name);
  c->setPosition(x, y);
  c->addChild(rect(w, h));
  return static_cast<rt::Clip*>(parent->addChild(c));
}

inline rt::Clip* group(rt::Container* parent, const std::string& name, double x, double y) {
  auto c = std::make_shared<rt::Clip>();
  c->setName(name);
  c->setPosition(x, y);
  return static_cast<rt::Clip*>(parent->addChild(c));
}

// The scene, game area 640 x 960, screen 1080 x 1920 (scale 1.6875, 150 px bands above and below):
//
//   (root)
//   ├── menu_mc        0,0     200x200
//   │   └── (unnamed)  20,20
//   │       └── m3_btn 10,10   50x50      -> menu_mc/m3_btn at stage 55,55
//   ├── panel_mc       300,0   200x200
//   │   └── m3_btn     10,10   50x50      -> "m3_btn" alone is ambiguous
//   ├── hidden_mc      0,300   (hidden)
//   │   └── ghost_btn  0,0     50x50
//   ├── under_btn      0,400   100x100    covered by cover_mc
//   ├── cover_mc       0,400   100x100
//   ├── off_btn        200,400 50x50      takes no taps
//   ├── group_mc       300,400 100x100    children take no taps
//   │   └── inner_btn  10,10   20x20
//   └── label_txt      0,600   text "你好"
struct Scene {
  rt::ArtLibrary lib;
  std::unique_ptr<rt::Stage> stage;
  rt::Clip* root = nullptr;

  Scene() {
    stage = std::make_unique<rt::Stage>(lib);
    stage->setScreenSize(1080, 1920);
    auto r = std::make_shared<rt::Clip>();
    root = r.get();
    stage->setRoot(r);
    build();
  }

  void build() {
    rt::Clip* menu = box(root, "menu_mc", 0, 0, 200, 200);
    box(group(menu, "", 20, 20), "m3_btn", 10, 10, 50, 50);
    box(box(root, "panel_mc", 300, 0, 200, 200), "m3_btn", 10, 10, 50, 50);
    group(root, "hidden_mc", 0, 300)->setVisible(false);
    box(root->childAs<rt::Clip>("hidden_mc"), "ghost_btn", 0, 0, 50, 50);
    box(root, "under_btn", 0, 400, 100, 100);
    box(root, "cover_mc", 0, 400, 100, 100);
    box(root, "off_btn", 200, 400, 50, 50)->setMouseEnabled(false);
    rt::Clip* g = box(root, "group_mc", 300, 400, 100, 100);
    g->setMouseChildren(false);
    box(g, "inner_btn", 10, 10, 20, 20);
    rt::ShapeDef t;
    t.kind = rt::ShapeKind::Text;
    t.text = "你好";
    t.w = 200, t.h = 40;
    auto text = std::make_shared<rt::TextField>(t);
    text->setName("label_txt");
    text->setY(600);
    root->addChild(text);
  }
};

}  // namespace drivertest
