// The rating prompt: opens the store rating and gives one hint for it, once per player.
#pragma once
#include "rt/display.hpp"

class Evaluate : public rt::Clip {
 public:
  Evaluate();
  /// Store rating, one more hint, evaluate set, flush, FLUSH_TIPS_NUM, then the prompt closes.
  void evaluateClick(rt::Event& e);
  /// Closes and leaves the record as it was, so the prompt may come again after the next clear.
  void closeClick(rt::Event& e);
};
