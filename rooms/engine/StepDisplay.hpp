// The step display: a picture that its button steps one frame a tap, wrapping from the last frame to the
// first. Nothing is stored, so the view restarts it at frame 1 whenever it is shown.
#pragma once
#include "rt/display.hpp"

/// Readies the button (hand cursor, taken as a whole) and shows the display's first frame.
inline void stepDisplayResetSet(rt::DisplayObject* btn, rt::Clip* display) {
  if (btn) {
    btn->setHandCursor(true);
    if (auto* c = btn->asContainer()) c->setMouseChildren(false);
  }
  if (display) display->gotoAndStop(1);
}

/// One step: the next frame, or frame 1 after the last.
inline void stepDisplayNextSet(rt::Clip* display) {
  if (!display) return;
  int f = display->currentFrame();
  display->gotoAndStop(f >= display->totalFrames() ? 1 : f + 1);
}
