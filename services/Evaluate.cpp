// The rating prompt. The hint is given on the tap, whatever the player then does in the store.
#include "services/Evaluate.hpp"

#include "rt/record.hpp"
#include "services/GameDispatcher.hpp"
#include "services/GameEvent.hpp"
#include "services/SDKManager.hpp"
#include "services/shellLink.hpp"

Evaluate::Evaluate() {
  addFrameScript(1, [this] {
    stop();
    require<rt::DisplayObject>("btn_evaluate")->addListener(rt::ev::TAP, this, &Evaluate::evaluateClick);
    require<rt::DisplayObject>("btn_close")->addListener(rt::ev::TAP, this, &Evaluate::closeClick);
  });
}

void Evaluate::evaluateClick(rt::Event&) {
  SDKManager::getInstance()->onEvaluate();
  if (auto rec = shareObj()) {
    tipsAddSet(*rec, 1);
    rec->set("evaluate", true);
    rec->flush();
  }
  GameEvent e(GameEvent::FLUSH_TIPS_NUM);
  GameDispatcher::dispatcher().dispatch(e);
  removeFromParent();
}

void Evaluate::closeClick(rt::Event&) { removeFromParent(); }
