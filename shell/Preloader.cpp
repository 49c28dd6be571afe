// The preloader and its opening clip.
#include "shell/Preloader.hpp"

#include "rt/stage.hpp"
#include "shell/owner.hpp"

// Carries start-up through two per-frame listeners used one after the other. The first keeps the
// opening playing until its last frame calls loadingStartSet; the second then checks the load and
// moves the root on one frame.
Preloader::Preloader() {
  addFrameScript(1, [this] {
    addListener(rt::ev::ENTER_FRAME, this, &Preloader::startLogoViewCheck);
    stop();
  });
}

void Preloader::startLogoViewCheck(rt::Event&) {
  if (auto* opening = childAs<rt::Clip>("loading_mc")) opening->play();
}

void Preloader::loadingStartSet() {
  // Were this listener left on, its next call would play the opening again after it had stopped on
  // its last frame.
  removeListener(rt::ev::ENTER_FRAME, this, &Preloader::startLogoViewCheck);
  addListener(rt::ev::ENTER_FRAME, this, &Preloader::loadingCountCheck);
}

unsigned Preloader::loadingPercent(long long loaded, long long total) {
  if (total <= 0) return 100;
  return static_cast<unsigned>(double(loaded) / double(total) * 100);
}

// The art is read whole before the first frame, so the package counts as loaded from the start.
void Preloader::loadingCountCheck(rt::Event&) {
  rt::Stage* stage = rt::Stage::current();
  long long total = stage ? stage->library().bytes : 0;
  if (loadingPercent(total, total) < 100) return;
  // Taken off before the advance, so the root moves on only once.
  removeListener(rt::ev::ENTER_FRAME, this, &Preloader::loadingCountCheck);
  if (auto* root = ownerUp<rt::Clip>(this, 1)) root->nextFrame();
}

OpeningClip::OpeningClip() {
  addFrameScript(LAST_FRAME, [this] {
    stop();
    if (auto* preloader = ownerUp<Preloader>(this, 1)) preloader->loadingStartSet();
  });
}
