// The out-of-tips panel: offers one hint for a rewarded video when the services allow one.
#pragma once
#include "rt/display.hpp"

class Shop : public rt::Clip {
 public:
  Shop();
  void freeClick(rt::Event& e);
  void closeClick(rt::Event& e);
};
