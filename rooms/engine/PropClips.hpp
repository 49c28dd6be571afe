// The animated props whose animations call back their place view at fixed frames: the door (escape)
// and the candy machine (turning). Every room's door and machine pictures carry these frame scripts.
#pragma once
#include "rt/display.hpp"

class EscapeClip : public rt::Clip {
 public:
  static constexpr int SOUND_FRAME = 21;
  static constexpr int ENDING_FRAME = 47;
  EscapeClip();
};

class GachaClip : public rt::Clip {
 public:
  static constexpr int SOUND_FRAME = 31;
  static constexpr int FINISH_FRAME = 41;
  GachaClip();
};
