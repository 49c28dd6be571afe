// Room 16's safe dial: each turn's last frame calls back the right wall view two parents up.
#pragma once
#include "rt/display.hpp"

class Room16DialClip : public rt::Clip {
 public:
  static constexpr int L_LAST = 7;
  static constexpr int R_LAST = 13;
  Room16DialClip();
};
