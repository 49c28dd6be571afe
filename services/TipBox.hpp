// The tip panel: marks the next open step hinted and shows its picture and text until closed.
#pragma once
#include <string>
#include <vector>

#include "rt/display.hpp"

class TipBox : public rt::Clip {
 public:
  TipBox();
  void closeClick(rt::Event& e);

  int _currLevel = 0;
  std::vector<std::string> curLevelAns;
  int shownStep = -1;  // the step this panel hinted, or -1

 private:
  void setUp();
};
