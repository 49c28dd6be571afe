// The slot drag's drop search and the dragged picture's moves.
#include "rooms/engine/SlotDrag.hpp"

#include "rt/stage.hpp"

namespace {
rt::DisplayObject* childOf(rt::DisplayObject* parent, const std::string& name) {
  auto* c = parent ? parent->asContainer() : nullptr;
  return c ? c->child(name) : nullptr;
}
}  // namespace

int slotDragFind(rt::DisplayObject* picture, const rt::DisplayObject& dragged, const std::string& prefix, int count,
                 const std::string& area) {
  for (int i = 1; i <= count; ++i) {
    rt::DisplayObject* a = childOf(childOf(picture, prefix + std::to_string(i) + "_btn"), area);
    if (!a) continue;
    double x = dragged.x(), y = dragged.y();
    if (a->x() <= x && x <= a->x() + a->width() && a->y() <= y && y <= a->y() + a->height()) return i;
  }
  return 0;
}

void slotDragShowSet(rt::DisplayObject* dragged, const rt::DisplayObject& picture, int frame) {
  if (!dragged) return;
  dragged->setVisible(true);
  if (rt::Clip* c = dragged->asClip()) c->gotoAndStop(frame);
  slotDragFollowSet(dragged, picture);
}

void slotDragFollowSet(rt::DisplayObject* dragged, const rt::DisplayObject& picture) {
  if (!dragged) return;
  rt::Point p = picture.pointer();
  dragged->setPosition(p.x, p.y);
}

// The runtime's roll-out is the pressed object's, which the drag hides at once; leaving the picture is
// judged here against the picture's own area.
bool slotDragLost(const rt::DisplayObject& picture) {
  rt::Stage* stage = rt::Stage::current();
  if (stage && !stage->pressed()) return true;
  return !picture.localBounds().contains(picture.pointer());
}
