// The stand-in's own screens in the window: toasts, the simulated video and the exit dialog.
// Headless it shows none of them: toasts are recorded, the video answers and the dialog chooses at once.
#include <memory>
#include <vector>

#include "rt/app.hpp"
#include "rt/stage.hpp"
#include "services/StandIn.hpp"

namespace {
// Both durations count ENTER_FRAME events, not clock time, so two and three seconds hold only
// while the stage keeps its frame rate.
constexpr int kToastFrames = 2 * rt::Stage::kFrameRate;
constexpr int kVideoFrames = 3 * rt::Stage::kFrameRate;
}  // namespace

// Null when there is no stage, no container as root or no such symbol; callers must handle it.
// They keep only weak references to the result, so an overlay taken off elsewhere is not held
// alive.
rt::DisplayObject* ServicesStandIn::addOverlay(const std::string& symbol) {
  rt::Stage* st = rt::Stage::current();
  rt::Container* root = st && st->root() ? st->root()->asContainer() : nullptr;
  if (!root) return nullptr;
  auto o = st->factory().make(symbol);
  if (!o) return nullptr;
  return root->addChild(o);
}

void ServicesStandIn::showToast(const std::string& text) {
  if (keeping()) toasts_.add(text);
  if (headless_) return;
  // Collected first because finishOverlay erases from timed_, which would invalidate the loop over
  // it.
  std::vector<std::shared_ptr<rt::DisplayObject>> old;  // a new toast replaces the one showing
  for (auto& t : timed_)
    if (auto o = t.obj.lock(); o && !t.isVideo) old.push_back(o);
  for (auto& o : old) finishOverlay(o.get());
  rt::DisplayObject* o = addOverlay("StandInToast");
  if (!o) return;
  o->setMouseEnabled(false);  // a toast never takes taps
  if (auto* c = o->asContainer()) {
    c->setMouseChildren(false);
    if (auto* t = c->childAs<rt::TextField>("toast_txt")) t->setText(text);
  }
  timed_.push_back({o->weak_from_this(), kToastFrames, false});
  o->addListener(rt::ev::ENTER_FRAME, this, &ServicesStandIn::onOverlayFrame);
}

void ServicesStandIn::showVideo() {
  rt::DisplayObject* o = headless_ ? nullptr : addOverlay("StandInVideo");
  // A missing symbol is treated like headless: the answer comes after the scenario's delay.
  // Otherwise it waits for the countdown in onOverlayFrame.
  if (!o) {
    if (scenario_.video) answer("OnPlayVideoSuc", *scenario_.video, scenario_.delay);
    return;
  }
  timed_.push_back({o->weak_from_this(), kVideoFrames, true});
  o->addListener(rt::ev::ENTER_FRAME, this, &ServicesStandIn::onOverlayFrame);
}

void ServicesStandIn::showExit() {
  // The back key again while the dialog asks keeps the one dialog: a second under it would outlive 继续游戏.
  if (auto up = exitDialog_.lock(); up && up->onDisplay()) return;
  rt::DisplayObject* o = headless_ ? nullptr : addOverlay("StandInExitDialog");
  auto* dialog = o ? o->asContainer() : nullptr;
  if (!dialog) {
    if (scenario_.exitQuits) rt::Application::instance().requestQuit();
    return;
  }
  if (auto* stay = dialog->childAs<rt::DisplayObject>("stay_btn"))
    stay->addListener(rt::ev::TAP, this, &ServicesStandIn::onStay);
  if (auto* quit = dialog->childAs<rt::DisplayObject>("quit_btn"))
    quit->addListener(rt::ev::TAP, this, &ServicesStandIn::onQuit);
  // onStay does not clear this reference, so the guard at the top also asks onDisplay: a dialog
  // removed but still alive must not block a new one.
  exitDialog_ = o->weak_from_this();
}

void ServicesStandIn::onStay(rt::Event&) {
  if (auto o = exitDialog_.lock()) o->removeFromParent();
}

void ServicesStandIn::onQuit(rt::Event& e) {
  onStay(e);
  rt::Application::instance().requestQuit();
}

// One handler serves every timed overlay; currentTarget picks the entry, so each counts down on
// its own frames.
void ServicesStandIn::onOverlayFrame(rt::Event& e) {
  for (auto& t : timed_) {
    auto o = t.obj.lock();
    if (!o || o.get() != e.currentTarget) continue;
    --t.framesLeft;
    auto* c = o->asContainer();
    // Rounds up to whole seconds: at rate R, 2R + 1 frames left show 3, 2R show 2 and a single
    // frame still shows 1.
    if (auto* count = t.isVideo && c ? c->childAs<rt::TextField>("count_txt") : nullptr)
      count->setText(std::to_string((t.framesLeft + rt::Stage::kFrameRate - 1) / rt::Stage::kFrameRate));
    if (t.framesLeft > 0) return;
    // Copied because finishOverlay erases the entry t refers to; for the same reason the function
    // returns instead of continuing the loop.
    bool video = t.isVideo;
    finishOverlay(o.get());
    if (video && scenario_.video) answer("OnPlayVideoSuc", *scenario_.video, 1);
    return;
  }
}

// Once off its parent the object may be gone, so the pointer is only compared from there on.
// Entries whose overlay died elsewhere are swept out too.
void ServicesStandIn::finishOverlay(rt::DisplayObject* o) {
  o->removeListener(rt::ev::ENTER_FRAME, this, &ServicesStandIn::onOverlayFrame);
  o->removeFromParent();
  std::erase_if(timed_, [o](const Timed& t) { return t.obj.expired() || t.obj.lock().get() == o; });
}
