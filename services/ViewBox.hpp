// The review panel: pages through the steps hinted in this room visit, one picture at a time.
#pragma once
#include <string>
#include <vector>

#include "rt/display.hpp"

class ViewBox : public rt::Clip {
 public:
  struct Answer {
    std::string content;
    int index = 0;  // the step's number counted from 1
  };

  ViewBox();
  /// Shows page p (from 1): the previous picture is taken off and dropped before the next is made.
  void showAnswer(unsigned p);
  void leftClick(rt::Event& e);
  void rightClick(rt::Event& e);
  void closeClick(rt::Event& e);

  int _currLevel = 0;
  std::vector<std::string> curLevelAns;
  std::vector<Answer> answers;
  unsigned _totalPage = 0;
  unsigned _curPageIndex = 0;

 private:
  void setUp();
  rt::Bitmap* picture_ = nullptr;
  rt::TextField* text_ = nullptr;
};
