// The hint bar: spends a hint into a tip panel, opens the review panel, keeps its counters current.
#include "services/PromptReview.hpp"

#include <algorithm>

#include "rt/record.hpp"
#include "services/Game.hpp"
#include "services/GameDispatcher.hpp"
#include "services/GameEvent.hpp"
#include "services/Options_mc.hpp"
#include "services/panels.hpp"
#include "services/shellLink.hpp"

PromptReview::PromptReview() {
  addFrameScript(1, [this] {
    init();
    stop();
  });
}

void PromptReview::init() {
  require<rt::Clip>("prompt")->addListener(rt::ev::TAP, this, &PromptReview::promptClick);
  require<rt::Clip>("review")->addListener(rt::ev::TAP, this, &PromptReview::reviewClick);
  // A bar made at the address of a destroyed one would otherwise meet that bar's dead registration,
  // which the bus takes for this one and skips.
  rt::EventSource& bus = GameDispatcher::dispatcher();
  bus.removeListener(GameEvent::FLUSH_TIPS_NUM, this, &PromptReview::onFlushTipsNum);
  bus.addListener(GameEvent::FLUSH_TIPS_NUM, this, &PromptReview::onFlushTipsNum);
  addListener(rt::ev::REMOVED_FROM_STAGE, this, &PromptReview::addEventAllRemoveSet);
  auto* options = require<Options_mc>("options");
  options->index = 2;
  options->require<rt::Clip>("open_btn")->gotoAndStop(2);
  flushTipsNum();
}

namespace {
// The counter's bubble holds three digits at the art's size; a longer count is drawn smaller about its
// centre instead of running out over the button's caption.
void countFitSet(rt::TextField& field, const std::string& shown) {
  constexpr double FIT_DIGITS = 3;
  double s = std::min(1.0, FIT_DIGITS / static_cast<double>(shown.size()));
  rt::Rect box = field.localBounds();
  double mx = box.x + box.width / 2, my = box.y + box.height / 2;
  double cx = field.x() + mx * field.scaleX(), cy = field.y() + my * field.scaleY();
  field.setScale(s);
  field.setPosition(cx - mx * s, cy - my * s);
  field.setText(shown);
}
}  // namespace

void PromptReview::flushTipsNum() {
  auto rec = shareObj();
  std::string shown = std::to_string(rec ? tipsHeld(*rec) : 0);
  countFitSet(*require<rt::Clip>("prompt")->require<rt::TextField>("tipsNum"), shown);
  int used = Game::_instance ? Game::_instance->useUint : 0;
  require<rt::Clip>("review")->require<rt::TextField>("useNum")->setText(std::to_string(used));
}

void PromptReview::onFlushTipsNum(rt::Event&) { flushTipsNum(); }

// A tipsNum that is not a number above 0 counts as no hint held.
void PromptReview::promptClick(rt::Event&) {
  Game* game = Game::_instance;
  auto rec = shareObj();
  if (!rec || tipsHeld(*rec) <= 0) {
    openPanel("Shop");
    return;
  }
  if (!game || game->nextOpenStep() < 0) return;  // every step done or hinted: nothing to spend on
  tipsAddSet(*rec, -1);
  rec->flush();
  ++game->useUint;
  openPanel("TipBox");
  flushTipsNum();
}

void PromptReview::reviewClick(rt::Event&) {
  if (Game::_instance && Game::_instance->useUint > 0) openPanel("ViewBox");
}

void PromptReview::addEventAllRemoveSet(rt::Event& e) {
  if (e.target != this) return;
  GameDispatcher::dispatcher().removeListener(GameEvent::FLUSH_TIPS_NUM, this, &PromptReview::onFlushTipsNum);
  removeListener(rt::ev::REMOVED_FROM_STAGE, this, &PromptReview::addEventAllRemoveSet);
}
