// Display objects and containers: transforms, bounds, the child list and bubbling dispatch.
#include "rt/display.hpp"

#include <algorithm>

#include "rt/stage.hpp"

namespace rt {

// Only the topmost object's rootOf_ is read, so a whole tree joins or leaves a stage without
// touching its members. Null when the tree hangs on no stage.
Stage* DisplayObject::stage() const {
  const DisplayObject* o = this;
  while (o->parent_) o = o->parent_;
  return o->rootOf_;
}

void DisplayObject::changed() const {
  if (Stage* s = Stage::current()) s->noteChange(*this);
}

void DisplayObject::contentChanged() const {
  if (Stage* s = Stage::current()) s->noteContent(*this);
}

void DisplayObject::setName(std::string n) { name_ = std::move(n); }
void DisplayObject::setX(double v) { if (v != x_) { x_ = v; changed(); } }
void DisplayObject::setY(double v) { if (v != y_) { y_ = v; changed(); } }
void DisplayObject::setPosition(double px, double py) { setX(px); setY(py); }
void DisplayObject::setScaleX(double v) { if (v != scaleX_) { scaleX_ = v; changed(); } }
void DisplayObject::setScaleY(double v) { if (v != scaleY_) { scaleY_ = v; changed(); } }
void DisplayObject::setScale(double v) { setScaleX(v); setScaleY(v); }
void DisplayObject::setRotation(double deg) {
  // Wrapped before comparing, so setting 370 on an object at 10 is no change and nothing is noted.
  double r = wrapDegrees(deg);
  if (r != rotation_) { rotation_ = r; changed(); }
}
void DisplayObject::setAlpha(double v) {
  // Infinity and NaN become fully opaque. They are tested first because clamp would let NaN
  // through.
  double a = std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 1.0;
  if (a != alpha_) { alpha_ = a; changed(); }
}
void DisplayObject::setVisible(bool v) { if (v != visible_) { visible_ = v; changed(); } }
void DisplayObject::setMouseEnabled(bool v) { mouseEnabled_ = v; }
void DisplayObject::setHandCursor(bool v) { handCursor_ = v; }

double DisplayObject::width() const { return bounds().width; }
double DisplayObject::height() const { return bounds().height; }

// Works by scaling the unscaled content: with local bounds 50 wide, setWidth(100) sets scaleX to
// 2. Negative widths count as 0. Content without width is left alone, as no scale could widen it
// and the division would fail. Rotation is not considered, so width() of a turned object may
// differ.
void DisplayObject::setWidth(double w) {
  Rect lb = localBounds();
  if (lb.width > 0 && std::isfinite(w)) setScaleX(std::max(0.0, w) / lb.width);
}

void DisplayObject::setHeight(double h) {
  Rect lb = localBounds();
  if (lb.height > 0 && std::isfinite(h)) setScaleY(std::max(0.0, h) / lb.height);
}

Matrix DisplayObject::localMatrix() const { return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_); }

Matrix DisplayObject::globalMatrix() const {
  Matrix m = localMatrix();
  // Each parent multiplies from the left, so a point passes through the object's own transform
  // first and the topmost one last.
  for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
  return m;
}

Point DisplayObject::localToGlobal(Point p) const { return globalMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }

Point DisplayObject::pointer() const {
  Stage* s = Stage::current();
  return globalToLocal(s ? s->pointerStage() : Point{});
}

Rect DisplayObject::localBounds() const { return {}; }

// Without a space the result is in the parent's coordinates, which needs only the local matrix.
// Another space is reached by going up to global coordinates and back down through the inverse.
Rect DisplayObject::bounds(const DisplayObject* space) const {
  if (!space) space = parent_;
  if (space == parent_) return localMatrix().applyBounds(localBounds());
  Matrix to = space ? space->globalMatrix().inverted() * globalMatrix() : globalMatrix();
  return to.applyBounds(localBounds());
}

void DisplayObject::setMask(DisplayObject* m) {
  // The old mask's flag is cleared before the new one is set, so setting the same mask twice
  // leaves it flagged. The link is weak: it does not keep the mask alive, and mask() gives null
  // once it is gone.
  if (auto old = mask_.lock()) old->isMask_ = false;
  if (m) m->isMask_ = true;
  mask_ = m ? m->weak_from_this() : std::weak_ptr<DisplayObject>();
  changed();
}

DisplayObject* DisplayObject::mask() const { return mask_.lock().get(); }

void DisplayObject::startDrag(std::optional<Rect> limits) {
  if (Stage* s = Stage::current()) s->beginDrag(this, limits);
}

void DisplayObject::stopDrag() {
  if (Stage* s = Stage::current()) s->endDrag(this);
}

void DisplayObject::dispatchEvent(Event& e) {
  auto keep = shared_from_this();  // a listener may remove the target
  e.target = this;
  // The route is fixed before the first listener runs, and its shared pointers keep each object on
  // it alive, whatever the listeners remove or move.
  std::vector<std::shared_ptr<DisplayObject>> path{keep};
  if (e.bubbles)
    for (Container* p = parent_; p; p = p->parent_) path.push_back(p->shared_from_this());
  Stage* st = stage();
  for (auto& o : path) {
    bool wasOn = o->onDisplay();
    e.currentTarget = o.get();
    // The target hears the event even when off display, but a parent only while on it. An object
    // that was on display and is taken off by one of its listeners gets no further calls.
    if (wasOn || o.get() == this) o->dispatchWhile(e, [&] { return !wasOn || o->onDisplay(); });
    if (e.propagationStopped) return;
  }
  // The stage comes last, and only if the target is still on the stage it started from.
  if (e.bubbles && st && st == stage()) {
    e.currentTarget = nullptr;
    st->dispatch(e);
  }
}

void DisplayObject::removeFromParent() {
  if (parent_) parent_->removeChild(this);
}

// Unnamed objects show their symbol name in brackets, as in "panel/(Door)/knob".
std::string DisplayObject::path() const {
  std::string p = name_.empty() ? "(" + symbolName + ")" : name_;
  for (const DisplayObject* o = parent_; o; o = o->parent_)
    p = (o->name_.empty() ? "(" + o->symbolName + ")" : o->name_) + "/" + p;
  return p;
}

// Containers.

DisplayObject* Container::childAt(int i) const {
  return i >= 0 && i < numChildren() ? children_[i].get() : nullptr;
}

DisplayObject* Container::child(const std::string& n) const {
  for (auto& c : children_)
    if (c->name() == n) return c.get();
  return nullptr;
}

namespace {
// The parent is told before its children, so its listener may still add or remove some. The loop
// therefore runs over a copy of the list and passes over children that have since moved elsewhere.
void notifyAdded(DisplayObject& o) {
  Event e(ev::ADDED_TO_STAGE);
  o.dispatchEvent(e);
  if (Container* c = o.asContainer()) {
    auto kids = c->children();
    for (auto& k : kids)
      if (k->parent() == c) notifyAdded(*k);
  }
}

// Children are told before their parent, the reverse of notifyAdded. The event goes straight to
// each object's listeners without bubbling, so target and currentTarget are filled in by hand.
void notifyRemoved(DisplayObject& o) {
  if (Container* c = o.asContainer()) {
    auto kids = c->children();
    for (auto& k : kids) notifyRemoved(*k);
  }
  Event e(ev::REMOVED_FROM_STAGE);
  e.target = e.currentTarget = &o;
  o.dispatch(e);
}
}  // namespace

DisplayObject* Container::addChild(ObjectPtr c) { return addChildAt(std::move(c), numChildren()); }

DisplayObject* Container::addChildAt(ObjectPtr c, int index) {
  // Refuses null, the container itself and any of its ancestors, which would close the tree into a
  // loop. Nothing has changed at that point.
  if (!c || c.get() == this || (c->asContainer() && c->asContainer()->contains(this))) return nullptr;
  if (c->parent_ == this) {
    // A child already here is only moved, with no removed or added events. The index counts after
    // it is taken out: moving A to 2 in [A, B, C] gives [B, C, A].
    std::erase(children_, c);
  } else if (c->parent_) {
    c->parent_->removeChild(c.get());
  }
  // From here on the child belongs to code, even if the timeline made it: syncChildren neither
  // removes nor moves it by its span.
  c->slot = {};
  // Clamped only after the child left its old place, since that may have shortened this list.
  // addChild relies on this when it passes the old count.
  index = std::clamp(index, 0, numChildren());
  children_.insert(children_.begin() + index, c);
  bool wasOn = c->parent_ == this;
  c->parent_ = this;
  c->changed();
  if (!wasOn && onDisplay()) notifyAdded(*c);
  return c.get();
}

void Container::removeChild(DisplayObject* c) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](auto& p) { return p.get() == c; });
  if (it == children_.end()) return;
  // The list may hold the last reference, so this keeps the object alive through the erase and the
  // events.
  ObjectPtr keep = *it;
  bool wasOn = onDisplay();
  // The area last drawn is noted while the object is still linked in; after the erase it is no
  // longer among the children that show.
  if (Stage* s = Stage::current(); s && wasOn) s->noteDamage(keep->drawNote.box);
  children_.erase(it);
  keep->parent_ = nullptr;
  keep->slot = {};
  contentChanged();
  if (Stage* s = Stage::current()) {
    s->bury(keep);
  }
  // Comes after the unlinking, so listeners find the object without a parent and can add it
  // elsewhere. `wasOn` had to be read before.
  if (wasOn) notifyRemoved(*keep);
}

int Container::childIndex(const DisplayObject* c) const {
  for (int i = 0; i < numChildren(); ++i)
    if (children_[i].get() == c) return i;
  return -1;
}

void Container::setMouseChildren(bool v) { mouseChildren_ = v; }

Rect Container::localBounds() const {
  Rect r;
  for (auto& c : children_) r = r.united(c->localMatrix().applyBounds(c->localBounds()));
  return r;
}

// A container counts as containing itself.
bool Container::contains(const DisplayObject* o) const {
  for (; o; o = o->parent()) if (o == this) return true;
  return false;
}

// Does not return: it throws with the path, symbol and frame in the message. A container that is
// not a clip shows "-" for the frame.
void Container::contractError(const std::string& what, const std::string& n) const {
  const Clip* clip = dynamic_cast<const Clip*>(this);
  std::string sym = clip && clip->symbol() ? clip->symbol()->name : symbolName;
  std::string frame = clip ? std::to_string(clip->currentFrame()) : "-";
  throw ArtContractError("art contract: clip " + path() + " (symbol " + sym + ") at frame " + frame +
                         " has no " + what + " \"" + n + "\"");
}

// Leaves.

Rect Graphic::localBounds() const {
  // Polygons and lines get their box from their points, held as x, y, x, y; the other kinds state
  // theirs outright.
  if (def_.kind != ShapeKind::Polygon && def_.kind != ShapeKind::Line) return {def_.x, def_.y, def_.w, def_.h};
  if (def_.points.size() < 2) return {};
  double l = def_.points[0], t = def_.points[1], r = l, b = t;
  for (size_t i = 0; i + 1 < def_.points.size(); i += 2) {
    l = std::min(l, def_.points[i]), r = std::max(r, def_.points[i]);
    t = std::min(t, def_.points[i + 1]), b = std::max(b, def_.points[i + 1]);
  }
  // Half the stroke lies on each side: a level line from 0 to 10 with a stroke of 4 spans -2 to
  // 12, so 14 wide.
  double pad = def_.kind == ShapeKind::Line ? def_.strokeWidth / 2 : 0;
  return {def_.x + l - pad, def_.y + t - pad, r - l + 2 * pad, b - t + 2 * pad};
}

namespace {
// Counts the edges crossed on the way right from p; an odd number means inside.
bool insidePolygon(const std::vector<double>& pts, Point p) {
  bool in = false;
  size_t n = pts.size() / 2;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    double xi = pts[2 * i], yi = pts[2 * i + 1], xj = pts[2 * j], yj = pts[2 * j + 1];
    // An end exactly at p.y counts as not below it, so a corner shared by two edges is not counted
    // twice. Level edges fail the first test, which keeps the division from meeting zero.
    if ((yi > p.y) != (yj > p.y) && p.x < (xj - xi) * (p.y - yi) / (yj - yi) + xi) in = !in;
  }
  return in;
}
}  // namespace

bool Graphic::hitsOwn(Point p) const {
  switch (def_.kind) {
    case ShapeKind::Ellipse: {
      double rx = def_.w / 2, ry = def_.h / 2;
      if (rx <= 0 || ry <= 0) return false;
      // Measured in radii from the centre, which turns the ellipse into a circle of radius 1.
      // Empty radii were turned away above because they divide here.
      double dx = (p.x - def_.x - rx) / rx, dy = (p.y - def_.y - ry) / ry;
      return dx * dx + dy * dy <= 1;
    }
    case ShapeKind::Polygon:
      // Six numbers are three points, the fewest that enclose an area. The points are relative to
      // the shape's x and y, so p is shifted to match.
      return def_.points.size() >= 6 && insidePolygon(def_.points, {p.x - def_.x, p.y - def_.y});
    case ShapeKind::Line:
      return false;
    default:
      return localBounds().contains(p);
  }
}

void TextField::setText(const std::string& t) {
  if (t != def_.text) { def_.text = t; changed(); }
}

void TextField::setColour(Colour c) {
  if (c != def_.colour) { def_.colour = c; changed(); }
}

Rect TextField::localBounds() const { return {def_.x, def_.y, def_.w, def_.h}; }
bool TextField::hitsOwn(Point p) const { return localBounds().contains(p); }

Bitmap::Bitmap(std::string bitmapName, double w, double h, double ox, double oy)
    : bitmap_(std::move(bitmapName)), w_(w), h_(h), ox_(ox), oy_(oy) {}

}  // namespace rt
