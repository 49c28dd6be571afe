// Picking targets the way a player's eye does: what is shown, named and listening for the finger.
#include "aim.hpp"

#include <cmath>

#include "rt/display.hpp"
#include "rt/stage.hpp"

namespace monkey {
namespace {

constexpr int kTries = 4;

bool listens(const rt::DisplayObject& o) {
  return o.hasListener(rt::ev::TAP) || o.hasListener(rt::ev::PRESS) || o.hasListener(rt::ev::RELEASE) ||
         o.handCursor();
}

void collect(rt::DisplayObject* o, bool armed, std::vector<rt::DisplayObject*>& out) {
  if (!o->visible() || o->isMask()) return;
  armed = armed || listens(*o);
  if (armed && !o->name().empty() && o->mouseEnabled()) out.push_back(o);
  rt::Container* c = o->asContainer();
  if (!c || !c->mouseChildren()) return;
  for (const auto& k : c->children()) collect(k.get(), armed, out);
}

bool reaches(rt::DisplayObject* hit, rt::DisplayObject* o) {
  if (!hit) return false;
  rt::Container* c = o->asContainer();
  return hit == o || (c && c->contains(hit));
}

}  // namespace

std::vector<rt::DisplayObject*> aimables(rt::Stage& stage) {
  std::vector<rt::DisplayObject*> out;
  if (stage.root()) collect(stage.root(), false, out);
  return out;
}

// Events carry whole screen pixels, so the test is made at the pixel the event will hold.
std::optional<Pixel> pixelOn(rt::Stage& stage, rt::DisplayObject* o, Rng& rng) {
  const rt::Rect r = o->globalMatrix().applyBounds(o->localBounds());
  rt::Point p = r.centre();
  for (int i = 0; i <= kTries; ++i) {
    const rt::Point s = stage.stageToScreen(p);
    const Pixel px{static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y))};
    if (reaches(stage.hitTest(stage.screenToStage({double(px.x), double(px.y)})), o)) return px;
    p = {r.x + r.width * rng.below(1000) / 1000.0, r.y + r.height * rng.below(1000) / 1000.0};
  }
  return std::nullopt;
}

}  // namespace monkey
