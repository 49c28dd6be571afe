// Touch: hit testing and the one-finger dispatcher.
//
// | sequence                                         | events (each bubbles from its target to the stage) |
// |--------------------------------------------------|----------------------------------------------------|
// | press on A, release on A                          | press A, release A, tap A                          |
// | press on A, release on B (outside A)              | press A, release B, release-outside A; no tap      |
// | press on A, move out of A while held              | press A, roll-out A (once per press)               |
// | press on A, move out and back, release on A       | press A, roll-out A, release A, tap A              |
// | press on A, A leaves the display, release there   | press A, release on what is hit; no tap            |
// | press on A, cancelled (deactivation, focus lost)  | press A, roll-out A (unless it had one),           |
// |                                                   | release-outside A; a later release on what is hit  |
// | move with nothing held                            | move on what is hit                                |
// | press or release on nothing                       | delivered to the stage alone (target none)         |
// "On A" means the innermost clip under the finger is A or inside A.
#include "rt/stage.hpp"

namespace rt {

DisplayObject* Stage::hitIn(Container* c, Point p) const {
  if (DisplayObject* m = c->mask(); m && !m->bounds(c).contains(p)) return nullptr;
  auto& kids = c->children();
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    DisplayObject* k = it->get();
    if (!k->visible() || k->isMask()) continue;
    Point kp = k->localMatrix().inverted().apply(p);
    if (Container* kc = k->asContainer()) {
      DisplayObject* t = hitIn(kc, kp);
      if (!t) continue;
      if (c->mouseChildren()) return t;
      if (c->mouseEnabled()) return c;
      continue;  // neither the children nor the container take taps
    }
    if (k->hitsOwn(kp) && c->mouseEnabled()) return c;
  }
  return nullptr;
}

DisplayObject* Stage::hitTest(Point stagePoint) const {
  if (!root_ || !root_->visible()) return nullptr;
  Container* rc = root_->asContainer();
  if (!rc) return nullptr;
  return hitIn(rc, root_->localMatrix().inverted().apply(stagePoint));
}

void Stage::dispatchPointer(const char* type, DisplayObject* target) {
  guarded([&] {
    Event e(type, true);
    e.stageX = pointer_.x;
    e.stageY = pointer_.y;
    if (target) {
      target->dispatchEvent(e);
    } else {
      e.target = nullptr;
      dispatch(e);
    }
  });
  endPhase();
}

void Stage::pointerDown(Point screen) {
  pointer_ = screenToStage(screen);
  DisplayObject* t = hitTest(pointer_);
  pressTarget_ = t ? t->weak_from_this() : std::weak_ptr<DisplayObject>();
  rolledOut_ = false;
  dispatchPointer(ev::PRESS, t);
}

void Stage::pointerMove(Point screen) {
  pointer_ = screenToStage(screen);
  applyDrag();
  auto press = pressTarget_.lock();
  DisplayObject* t = hitTest(pointer_);
  if (press && !rolledOut_ && press->onDisplay()) {
    Container* pc = press->asContainer();
    bool inside = t && (t == press.get() || (pc && pc->contains(t)));
    if (!inside) {
      rolledOut_ = true;
      dispatchPointer(ev::ROLL_OUT, press.get());
    }
  }
  dispatchPointer(ev::MOVE, hitTest(pointer_));
}

void Stage::pointerUp(Point screen) {
  pointer_ = screenToStage(screen);
  applyDrag();
  auto press = pressTarget_.lock();
  pressTarget_.reset();
  DisplayObject* t = hitTest(pointer_);
  auto keep = t ? t->shared_from_this() : nullptr;
  dispatchPointer(ev::RELEASE, t);
  if (!press || !press->onDisplay()) return;
  Container* pc = press->asContainer();
  bool inside = t && t->onDisplay() && (t == press.get() || (pc && pc->contains(t)));
  dispatchPointer(inside ? ev::TAP : ev::RELEASE_OUTSIDE, press.get());
}

// A cancelled press ends as a release outside its target would, so holds and drags let go.
void Stage::cancelPress() {
  auto press = pressTarget_.lock();
  pressTarget_.reset();
  drag_.reset();
  if (!press || !press->onDisplay()) return;
  if (!rolledOut_) dispatchPointer(ev::ROLL_OUT, press.get());
  if (press->onDisplay()) dispatchPointer(ev::RELEASE_OUTSIDE, press.get());
}

void Stage::beginDrag(DisplayObject* o, std::optional<Rect> limits) {
  drag_ = o->weak_from_this();
  dragLimits_ = limits;
  Point p = o->parent() ? o->parent()->globalToLocal(pointer_) : pointer_;
  dragOffset_ = {o->x() - p.x, o->y() - p.y};
}

void Stage::endDrag(DisplayObject* o) {
  if (drag_.lock().get() == o) drag_.reset();
}

void Stage::applyDrag() {
  auto o = drag_.lock();
  if (!o || !o->onDisplay()) return;
  Point p = o->parent() ? o->parent()->globalToLocal(pointer_) : pointer_;
  double nx = p.x + dragOffset_.x, ny = p.y + dragOffset_.y;
  if (dragLimits_) {
    nx = std::clamp(nx, dragLimits_->x, dragLimits_->x + dragLimits_->width);
    ny = std::clamp(ny, dragLimits_->y, dragLimits_->y + dragLimits_->height);
  }
  o->setPosition(nx, ny);
}

}  // namespace rt
