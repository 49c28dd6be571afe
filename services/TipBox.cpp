// The tip panel: hints the lowest open step of the room at creation and shows only that step.
#include "services/TipBox.hpp"

#include "services/Game.hpp"
#include "services/hintPage.hpp"

TipBox::TipBox() {
  addFrameScript(1, [this] {
    stop();
    setUp();
  });
}

void TipBox::setUp() {
  Game* game = Game::_instance;
  require<rt::DisplayObject>("shop_home")->setVisible(false);
  require<rt::DisplayObject>("close")->addListener(rt::ev::TAP, this, &TipBox::closeClick);
  if (!game) return;
  _currLevel = game->currentRoom;
  curLevelAns = game->roomAnswers(_currLevel);
  shownStep = game->nextOpenStep();
  if (shownStep < 0) return;  // the hint bar opens the panel only when a step is open
  game->getAnswer(shownStep);
  addHintPicture(*this, _currLevel, shownStep);
  if (shownStep < static_cast<int>(curLevelAns.size())) addHintText(*this)->setText(curLevelAns[shownStep]);
}

void TipBox::closeClick(rt::Event&) { removeFromParent(); }
