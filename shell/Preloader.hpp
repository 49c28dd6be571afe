// The preloader on the root's first frame and its opening clip: the opening plays, then the preloader
// waits for the whole package and moves the root on to the game.
#pragma once
#include "rt/display.hpp"

class Preloader : public rt::Clip {
 public:
  Preloader();
  /// Called by the opening clip's last frame: from keeping the opening playing to counting the load.
  void loadingStartSet();
  void startLogoViewCheck(rt::Event& e);
  void loadingCountCheck(rt::Event& e);
  /// Percent of the package loaded, the fraction dropped (100 when the package is empty).
  static unsigned loadingPercent(long long loaded, long long total);
};

class OpeningClip : public rt::Clip {
 public:
  static constexpr int LAST_FRAME = 52;
  OpeningClip();
};
