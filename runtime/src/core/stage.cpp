// The stage: one tick per frame, touch dispatch, frame scripts and deferred destruction.
//
// Phases of one tick, in this order (each ends by running queued frame scripts, then destroying what was
// removed during it):
//   1. calls posted since the last frame (services status callbacks, application events);
//   2. timelines: every clip on the display that is playing advances one frame, parents before
//      children, over a snapshot taken at the start of the phase (clips made during it wait a frame);
//   3. enter-frame listeners, over a snapshot, skipping objects that left the display meanwhile.
// Touch events arrive between ticks; each is a phase of its own.
#include "rt/stage.hpp"

#include <algorithm>
#include <iostream>

namespace rt {

namespace {
Stage* g_current = nullptr;

void collectPreOrder(DisplayObject* o, std::vector<std::weak_ptr<DisplayObject>>& out,
                     const std::function<bool(DisplayObject*)>& want) {
  if (want(o)) out.push_back(o->weak_from_this());
  if (Container* c = o->asContainer())
    for (auto& k : c->children()) collectPreOrder(k.get(), out, want);
}

void notifyAddedTree(DisplayObject& o) {
  Event e(ev::ADDED_TO_STAGE);
  o.dispatchEvent(e);
  if (Container* c = o.asContainer()) {
    auto kids = c->children();
    for (auto& k : kids) notifyAddedTree(*k);
  }
}
}  // namespace

Stage::Stage(const ArtLibrary& lib, double gameWidth, double gameHeight)
    : lib_(lib), factory_(lib), gameW_(gameWidth), gameH_(gameHeight) {
  g_current = this;
}

Stage::~Stage() {
  scripts_.clear();
  if (root_) root_->rootOf_ = nullptr;
  root_.reset();
  graveyard_.clear();
  if (g_current == this) g_current = nullptr;
}

Stage* Stage::current() { return g_current; }

void Stage::setRoot(std::shared_ptr<DisplayObject> root) {
  if (root_) root_->rootOf_ = nullptr;
  root_ = std::move(root);
  if (!root_) return;
  root_->rootOf_ = this;
  touch();
  guarded([&] { notifyAddedTree(*root_); });
  endPhase();
}

void Stage::touch() {
  ++revision_;
  changes_.everything = true;
}

namespace {
constexpr size_t kMostChanges = 4096;  // past this a frame redraws everything, so the list stays small

// Bumps the content of every container from `from` up; returns the top-most object.
const DisplayObject* bumpContent(const DisplayObject* from, unsigned long long stamp) {
  const DisplayObject* top = from;
  for (const DisplayObject* p = from; p; p = p->parent()) {
    p->drawNote.content = stamp;
    top = p;
  }
  return top;
}
}  // namespace

void Stage::noteChange(const DisplayObject& o) {
  const DisplayObject* top = o.parent() ? bumpContent(o.parent(), ++contentClock_) : &o;
  if (top->rootOf_ != this) return;  // off the display: nothing to draw
  ++revision_;
  if (o.drawNote.noted || changes_.everything) return;
  if (changes_.objects.size() >= kMostChanges) return touch();
  auto owned = o.weak_from_this().lock();
  if (!owned) return;
  o.drawNote.noted = true;
  changes_.objects.push_back(std::const_pointer_cast<DisplayObject>(owned));
}

void Stage::noteContent(const DisplayObject& o) { bumpContent(&o, ++contentClock_); }

void Stage::noteDamage(const Rect& box) {
  if (box.empty()) return;
  ++revision_;
  if (changes_.damage.size() >= kMostChanges) return touch();
  changes_.damage.push_back(box);
}

Stage::Changes Stage::takeChanges() {
  Changes out = std::move(changes_);
  changes_ = Changes{};
  for (auto& w : out.objects)
    if (auto o = w.lock()) o->drawNote.noted = false;
  return out;
}

void Stage::setScreenSize(int w, int h) {
  screenW_ = std::max(1, w);
  screenH_ = std::max(1, h);
  touch();
}

void Stage::setAlign(Align a) {
  align_ = a;
  touch();
}

std::string Stage::alignName() const {
  switch (align_) {
    case Align::Bottom: return "B";
    case Align::Top: return "T";
    default: return "";
  }
}

double Stage::screenScale() const { return std::min(screenW_ / gameW_, screenH_ / gameH_); }

Point Stage::screenOffset() const {
  double s = screenScale();
  double ox = (screenW_ - gameW_ * s) / 2;
  double spare = screenH_ - gameH_ * s;
  double oy = align_ == Align::Bottom ? spare : align_ == Align::Top ? 0 : spare / 2;
  return {ox, oy};
}

Point Stage::screenToStage(Point p) const {
  double s = screenScale();
  Point o = screenOffset();
  return {(p.x - o.x) / s, (p.y - o.y) / s};
}

Point Stage::stageToScreen(Point p) const {
  double s = screenScale();
  Point o = screenOffset();
  return {p.x * s + o.x, p.y * s + o.y};
}

void Stage::tick() {
  ++frames_;
  auto calls = std::move(posted_);
  posted_.clear();
  for (auto& fn : calls) guarded(fn);
  endPhase();
  advanceTimelines();
  endPhase();
  deliverEnterFrame();
  endPhase();
}

void Stage::endPhase() {
  runScripts();
  collect();
}

void Stage::advanceTimelines() {
  if (!root_) return;
  std::vector<std::weak_ptr<DisplayObject>> clips;
  collectPreOrder(root_.get(), clips, [](DisplayObject* o) { return o->asClip() && o->asClip()->isPlaying(); });
  for (auto& w : clips) {
    auto o = w.lock();
    if (o && o->onDisplay()) guarded([&] { o->asClip()->tickTimeline(); });
  }
}

void Stage::deliverEnterFrame() {
  if (!root_) return;
  std::vector<std::weak_ptr<DisplayObject>> objs;
  collectPreOrder(root_.get(), objs, [](DisplayObject* o) { return o->hasListener(ev::ENTER_FRAME); });
  for (auto& w : objs) {
    auto o = w.lock();
    if (!o || !o->onDisplay()) continue;
    guarded([&] {
      Event e(ev::ENTER_FRAME);
      o->dispatchEvent(e);
    });
    runScripts();
  }
}

bool Stage::quiet() const {
  if (!root_) return true;
  std::vector<std::weak_ptr<DisplayObject>> busy;
  collectPreOrder(root_.get(), busy, [](DisplayObject* o) {
    Clip* c = o->asClip();
    return (c && c->isPlaying() && c->totalFrames() > 1) || o->hasListener(ev::ENTER_FRAME);
  });
  return busy.empty() && posted_.empty();
}

void Stage::post(std::function<void()> fn) { posted_.push_back(std::move(fn)); }

void Stage::queueScript(Clip* c, unsigned visit, std::function<void()> fn) {
  scripts_.push_back({c->weak_from_this(), visit, std::move(fn)});
}

void Stage::runScripts() {
  if (runningScripts_) return;  // the outer drain picks up what this call would
  runningScripts_ = true;
  while (!scripts_.empty()) {
    Script s = std::move(scripts_.front());
    scripts_.pop_front();
    auto o = s.clip.lock();
    if (!o || !o->onDisplay()) continue;
    Clip* c = o->asClip();
    if (c->visit() != s.visit) continue;  // the clip moved on before its script ran
    guarded(s.fn);
  }
  runningScripts_ = false;
}

void Stage::bury(std::shared_ptr<DisplayObject> o) { graveyard_.push_back(std::move(o)); }

void Stage::collect() {
  if (depth_ > 0) return;
  while (!graveyard_.empty()) {
    auto dead = std::move(graveyard_);
    graveyard_.clear();
  }
}

void Stage::reportError(const std::string& msg) {
  if (std::find(errors_.begin(), errors_.end(), msg) != errors_.end()) return;
  errors_.push_back(msg);
  std::cerr << msg << "\n";
}

void Stage::guarded(const std::function<void()>& fn) {
  ++depth_;
  try {
    fn();
  } catch (const ArtContractError& e) {
    reportError(e.what());
  } catch (const std::exception& e) {
    reportError(std::string("error: ") + e.what());
  }
  --depth_;
}

}  // namespace rt
