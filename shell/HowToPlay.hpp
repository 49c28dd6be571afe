// The how-to-play panel on the title: hidden at "wait", three pages turned in a loop.
#pragma once
#include "rt/display.hpp"

class MainContent;

class HowToPlay : public rt::Clip {
 public:
  static constexpr int PAGE_MAX = 3;

  HowToPlay();
  void startHowtoSet();
  void howtoViewStartSet();
  void nextBtnClick(rt::Event& e);
  void prevBtnClick(rt::Event& e);
  void closeBtnClick(rt::Event& e);

  MainContent* root_mc = nullptr;
  int howto_page_number = 1;

 private:
  void pageViewSet();
};
