// Room 1's balloon: its burst animation calls back the left wall view when the key has dropped.
#pragma once
#include "rt/display.hpp"

class BalloonClip : public rt::Clip {
 public:
  static constexpr int FINISH_FRAME = 19;
  BalloonClip();
};
