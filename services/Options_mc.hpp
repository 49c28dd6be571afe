// The in-room options overlay: collapsed on frame 1, open on frame 2 with a sound switch and home.
#pragma once
#include "rt/display.hpp"

class Options_mc : public rt::Clip {
 public:
  // The overlay's own copy of the global sound settings; applying it sets the global volume.
  struct SoundTransform {
    double volume = 1;
  };

  Options_mc();
  void onOpen_btn(rt::Event& e);
  void onClose_btn(rt::Event& e);
  /// Toggles the record's sound_mute: muted is volume 0, not muted volume 1. Plays no click.
  void onSound_btn(rt::Event& e);
  /// Back to the title through the main content clip; nothing until the title has been shown once.
  void onHome_btn(rt::Event& e);
  void close();

  int index = 1;  // the look (frame) of open_btn and close_btn; the hint bar sets 2
  SoundTransform sound_transform;

 private:
  void showCollapsed();
};
