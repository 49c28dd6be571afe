// The review panel: the hinted steps in step order, opening on the last, paging without wrap.
#include "services/ViewBox.hpp"

#include "services/Game.hpp"
#include "services/hintPage.hpp"

ViewBox::ViewBox() {
  addFrameScript(1, [this] {
    stop();
    setUp();
  });
}

// The pages are read once: a step hinted while the panel is open shows in the next review panel.
void ViewBox::setUp() {
  Game* game = Game::_instance;
  require<rt::DisplayObject>("shop_home")->setVisible(false);
  require<rt::DisplayObject>("close")->addListener(rt::ev::TAP, this, &ViewBox::closeClick);
  if (!game) return;
  _currLevel = game->currentRoom;
  curLevelAns = game->roomAnswers(_currLevel);
  const std::vector<int>& states = game->getCurAnswerState();
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i] == 1)
      answers.push_back({i < curLevelAns.size() ? curLevelAns[i] : "", static_cast<int>(i) + 1});
  if (answers.empty()) return;
  _totalPage = static_cast<unsigned>(answers.size());
  text_ = addHintText(*this);
  require<rt::DisplayObject>("btn_left")->addListener(rt::ev::TAP, this, &ViewBox::leftClick);
  require<rt::DisplayObject>("btn_right")->addListener(rt::ev::TAP, this, &ViewBox::rightClick);
  showAnswer(_totalPage);
}

void ViewBox::showAnswer(unsigned p) {
  if (p < 1 || p > _totalPage) return;
  _curPageIndex = p;
  if (picture_) removeChild(picture_);
  picture_ = nullptr;
  const Answer& a = answers[p - 1];
  picture_ = addHintPicture(*this, _currLevel, a.index - 1);
  if (text_) text_->setText(a.content);
}

void ViewBox::leftClick(rt::Event&) {
  if (_curPageIndex > 1) showAnswer(_curPageIndex - 1);
}

void ViewBox::rightClick(rt::Event&) {
  if (_curPageIndex < _totalPage) showAnswer(_curPageIndex + 1);
}

void ViewBox::closeClick(rt::Event&) { removeFromParent(); }
