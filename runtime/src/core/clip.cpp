// Clips: timelines built from art symbols, instance spans, go-tos and frame scripts.
#include <algorithm>

#include "rt/display.hpp"
#include "rt/stage.hpp"

namespace rt {

std::string Clip::currentLabel() const { return sym_ ? sym_->labelAt(frame_) : ""; }

// Only a label standing exactly on the current frame counts. When several share the frame, the
// first in the map's order is returned.
std::string Clip::currentFrameLabel() const {
  if (!sym_) return "";
  for (const auto& [label, f] : sym_->labels)
    if (f == frame_) return label;
  return "";
}

bool Clip::hasLabel(const std::string& label) const { return sym_ && sym_->frameOf(label) > 0; }

// contractError throws, so an unknown label never becomes a frame number. The go-tos by label call
// this first, which leaves the frame and the playing state untouched on failure.
int Clip::resolveLabel(const std::string& label) const {
  int f = sym_ ? sym_->frameOf(label) : 0;
  if (f == 0) contractError("label", label);
  return f;
}

void Clip::play() { playing_ = totalFrames() > 1; }
void Clip::stop() { playing_ = false; }

// Out-of-range frames are clamped: in a clip of 10 frames, 0 goes to 1 and 12 to 10. A go-to to
// the frame already shown only stops the clip; its scripts do not run again.
void Clip::gotoAndStop(int f) {
  playing_ = false;
  f = std::clamp(f, 1, totalFrames());
  if (f != frame_) enterFrame(f);
}

void Clip::gotoAndPlay(int f) {
  // Set before enterFrame, so that a stop on the target frame can still clear it. When the clip
  // already stands on that frame, enterFrame is not run and the clip simply plays on.
  playing_ = totalFrames() > 1;
  f = std::clamp(f, 1, totalFrames());
  if (f != frame_) enterFrame(f);
}

void Clip::gotoAndStop(const std::string& label) { gotoAndStop(resolveLabel(label)); }
void Clip::gotoAndPlay(const std::string& label) { gotoAndPlay(resolveLabel(label)); }
void Clip::nextFrame() { gotoAndStop(std::min(frame_ + 1, totalFrames())); }
void Clip::prevFrame() { gotoAndStop(std::max(frame_ - 1, 1)); }

// One script per frame number: a second one for the same frame replaces the first. Adding a script
// does not run it, even when the clip already stands on that frame.
void Clip::addFrameScript(int f, std::function<void()> fn) { scripts_[f] = std::move(fn); }

// Scripts on one label add up instead of replacing each other. The label is looked up at each
// frame entry, so it can be given before a symbol is bound.
void Clip::addFrameScript(const std::string& label, std::function<void()> fn) {
  labelScripts_.emplace_back(label, std::move(fn));
}

void Clip::bind(const SymbolDef* sym) {
  sym_ = sym;
  if (sym) symbolName = sym->name;
  playing_ = totalFrames() > 1;
  // Called directly because gotoAndPlay(1) would do nothing if frame_ were already 1, leaving the
  // first frame without children or scripts.
  enterFrame(1);
}

void Clip::tickTimeline() {
  if (!playing_ || totalFrames() <= 1) return;
  enterFrame(frame_ >= totalFrames() ? 1 : frame_ + 1);
}

// The one way onto a frame, for ticks, go-tos and bind alike. Each entry raises visit_, which
// travels with the queued scripts and tells one entry from another, even on the same frame.
void Clip::enterFrame(int f) {
  frame_ = f;
  ++visit_;
  contentChanged();  // what shows is the children, and each added, removed or moved one says so itself
  // The stop is applied before the scripts get their turn, so a script on this frame can start the
  // clip again.
  if (sym_ && sym_->stopsAt(f)) playing_ = false;
  Stage* st = Stage::current();
  auto queue = [&](const std::function<void()>& fn) {
    if (st) st->queueScript(this, visit_, fn);
    else fn();
  };
  if (auto it = scripts_.find(f); it != scripts_.end()) queue(it->second);
  for (auto& [label, fn] : labelScripts_)
    if (sym_ && sym_->frameOf(label) == f) queue(fn);
  syncChildren(f);
}

namespace {
const SpanDef* findSpan(const SymbolDef& s, const TimelineSlot& slot) {
  if (slot.layer < 0 || slot.layer >= static_cast<int>(s.layers.size())) return nullptr;
  for (auto& sp : s.layers[slot.layer].spans)
    if (sp.id == slot.span) return &sp;
  return nullptr;
}

// Sort key of a timeline child: layer, then the span's place in the layer.
std::pair<int, int> order(const SymbolDef& s, const TimelineSlot& slot) {
  // Indexes the layer without a range check. syncChildren may call this only after it has removed
  // the timeline children for which findSpan finds no span.
  const auto& spans = s.layers[slot.layer].spans;
  for (int i = 0; i < static_cast<int>(spans.size()); ++i)
    if (spans[i].id == slot.span) return {slot.layer, i};
  return {slot.layer, 0};
}
}  // namespace

void Clip::syncChildren(int f) {
  if (!sym_) return;
  // Leave spans that do not cover f.
  std::vector<DisplayObject*> leaving;
  // The leaving children are collected first, because removeChild erases from children_ and would
  // upset this loop. Children without a valid slot were added by code and are not the timeline's
  // to remove.
  for (auto& c : children_) {
    if (!c->slot.valid()) continue;
    const SpanDef* sp = findSpan(*sym_, c->slot);
    if (!sp || f < sp->from || f > sp->to) leaving.push_back(c.get());
  }
  for (auto* c : leaving) removeChild(c);
  // Keep or create the spans that do.
  std::vector<ObjectPtr> created;
  Stage* st = Stage::current();
  for (int li = 0; li < static_cast<int>(sym_->layers.size()); ++li) {
    for (const SpanDef& sp : sym_->layers[li].spans) {
      if (f < sp.from || f > sp.to) continue;
      auto it = std::find_if(children_.begin(), children_.end(),
                             [&](auto& c) { return c->slot.layer == li && c->slot.span == sp.id; });
      // A child whose span goes on stays the same object and keeps its state. Keys are applied
      // again only for tweened spans, so a position set by code on an untweened one lasts.
      if (it != children_.end()) {
        if (sp.tweened()) applyKeys(**it, sp, f);
        continue;
      }
      if (!st) continue;
      ObjectPtr o = st->factory().makeSpan(sp);
      if (!o) continue;
      // Slot and parent are set by hand, since addChildAt clears the slot and would turn this into
      // a child added by code, which the timeline no longer removes.
      o->slot = {li, sp.id};
      o->parent_ = this;
      applyKeys(*o, sp, f);
      children_.push_back(o);
      created.push_back(o);
    }
  }
  // Timeline children in layer order below the ones code added.
  std::stable_partition(children_.begin(), children_.end(), [](auto& c) { return c->slot.valid(); });
  // After the partition `mid` is the first child added by code. Only the part before it is sorted,
  // by pairs such as {0, 1} before {1, 0}, so the code's own order survives.
  auto mid = std::find_if(children_.begin(), children_.end(), [](auto& c) { return !c->slot.valid(); });
  std::stable_sort(children_.begin(), mid,
                   [&](auto& a, auto& b) { return order(*sym_, a->slot) < order(*sym_, b->slot); });
  // Reported only now, when the child list has its final order. The events follow last; a listener
  // may remove another new child, hence the parent check for each.
  for (auto& o : created) o->changed();
  if (onDisplay())
    for (auto& o : created)
      if (o->parent() == this) {
        Event e(ev::ADDED_TO_STAGE);
        o->dispatchEvent(e);
      }
}

namespace {
// The value of one key member at key i, carried from the latest key at or before i that sets it.
template <class Get>
std::optional<double> carried(const std::vector<KeyDef>& keys, size_t i, Get get) {
  // Counts down from i to 0 without the unsigned index wrapping: the test compares k first and
  // then lowers it. If key 0 sets x to 10 and key 1 leaves it out, the value at key 1 is 10.
  for (size_t k = i + 1; k-- > 0;)
    if (auto v = get(keys[k])) return *v;
  return std::nullopt;
}

// A member first given by a later key eases in from the object's default value.
template <class Get>
std::optional<double> valueAt(const std::vector<KeyDef>& keys, size_t k0, int f, double dflt, Get get) {
  auto a = carried(keys, k0, get);
  if (k0 + 1 >= keys.size()) return a;
  auto b = carried(keys, k0 + 1, get);
  // The search for `b` also covers the keys behind `a`, so an empty `b` means no key so far gives
  // this member, and the object's own value is left alone.
  if (!b) return a;
  if (!a) a = dflt;
  // With keys at frames 1 and 11 and x going from 0 to 100, frame 6 gives t = 0.5 and x = 50. Keys
  // must stand in rising frame order, two on one frame would divide by zero.
  double t = double(f - keys[k0].frame) / double(keys[k0 + 1].frame - keys[k0].frame);
  return *a + (*b - *a) * t;
}
}  // namespace

// Finds the last key at or before f, then eases each number towards the next key; after the last
// key values hold. Members no key mentions are not touched.
void Clip::applyKeys(DisplayObject& o, const SpanDef& s, int f) {
  if (s.keys.empty()) return;
  size_t k0 = 0;
  while (k0 + 1 < s.keys.size() && s.keys[k0 + 1].frame <= f) ++k0;
  const auto& ks = s.keys;
  if (auto v = valueAt(ks, k0, f, 0, [](const KeyDef& k) { return k.x; })) o.setX(*v);
  if (auto v = valueAt(ks, k0, f, 0, [](const KeyDef& k) { return k.y; })) o.setY(*v);
  if (auto v = valueAt(ks, k0, f, 1, [](const KeyDef& k) { return k.scaleX; })) o.setScaleX(*v);
  if (auto v = valueAt(ks, k0, f, 1, [](const KeyDef& k) { return k.scaleY; })) o.setScaleY(*v);
  if (auto v = valueAt(ks, k0, f, 0, [](const KeyDef& k) { return k.rotation; })) o.setRotation(*v);
  if (auto v = valueAt(ks, k0, f, 1, [](const KeyDef& k) { return k.alpha; })) o.setAlpha(*v);
  // Visibility steps at its key instead of easing. It passes through `carried` as 1 or 0 so that
  // the same search serves it.
  auto vis = carried(ks, k0, [](const KeyDef& k) -> std::optional<double> {
    if (k.visible) return *k.visible ? 1.0 : 0.0;
    return std::nullopt;
  });
  if (vis) o.setVisible(*vis != 0);
}

}  // namespace rt
