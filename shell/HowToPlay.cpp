// The how-to-play panel.
#include "shell/HowToPlay.hpp"

#include "shell/MainContent.hpp"
#include "shell/owner.hpp"

// Drives a looping three-page panel whose page number selects the frame label "p1" to "p3". Set-up
// hides it and wires its buttons once; howtoViewStartSet then shows it from page 1, and closing
// parks it at "wait" again.
HowToPlay::HowToPlay() {
  addFrameScript(1, [this] {
    root_mc = ownerUp<MainContent>(this, 2);
    startHowtoSet();
  });
}

void HowToPlay::startHowtoSet() {
  setVisible(false);
  gotoAndStop("wait");
  require("next_btn")->addListener(rt::ev::TAP, this, &HowToPlay::nextBtnClick);
  require("prev_btn")->addListener(rt::ev::TAP, this, &HowToPlay::prevBtnClick);
  require("close_btn")->addListener(rt::ev::TAP, this, &HowToPlay::closeBtnClick);
}

void HowToPlay::howtoViewStartSet() {
  howto_page_number = 1;
  setVisible(true);
  pageViewSet();
}

// Page 1 opens with the panel's pop-in, which the art ends with a stop; the other pages are one frame.
void HowToPlay::pageViewSet() {
  if (howto_page_number == 1) gotoAndPlay("p1");
  else gotoAndStop("p" + std::to_string(howto_page_number));
}

void HowToPlay::nextBtnClick(rt::Event&) {
  howto_page_number = howto_page_number % PAGE_MAX + 1;
  pageViewSet();
  if (root_mc) root_mc->soundPlaySet("se_btn_click02");
}

void HowToPlay::prevBtnClick(rt::Event&) {
  // Adding PAGE_MAX before the remainder keeps the operand from going negative: page 1 gives (1 +
  // 3 - 2) % 3 + 1 = 3, and page 2 gives 3 % 3 + 1 = 1.
  howto_page_number = (howto_page_number + PAGE_MAX - 2) % PAGE_MAX + 1;
  pageViewSet();
  if (root_mc) root_mc->soundPlaySet("se_btn_click02");
}

void HowToPlay::closeBtnClick(rt::Event&) {
  setVisible(false);
  gotoAndStop("wait");
  if (root_mc) root_mc->soundPlaySet("se_btn_cancel");
}
