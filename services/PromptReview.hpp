// The in-room hint bar: the hint button spends a hint, the review button pages the hinted steps.
#pragma once
#include "rt/display.hpp"

class PromptReview : public rt::Clip {
 public:
  PromptReview();
  /// Wires both buttons, subscribes to FLUSH_TIPS_NUM, gives the overlay its in-room look, draws counters.
  void init();
  /// The hint button's counter shows the record's tipsNum, the review button's Game's useUint.
  void flushTipsNum();
  void onFlushTipsNum(rt::Event& e);
  void promptClick(rt::Event& e);
  void reviewClick(rt::Event& e);
  void addEventAllRemoveSet(rt::Event& e);
};
