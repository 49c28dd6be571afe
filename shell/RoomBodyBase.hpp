// What the shell needs of a room body: its number, its sounds, its music switch and its candies. Every room body
// derives from it, so the clear screens and the option menu reach any room the same way.
#pragma once
#include <string>

#include "rt/display.hpp"

class RoomBodyBase : public rt::Clip {
 public:
  int room_number = 0;  // 1..18, set in the body's set-up
  /// Plays one of the body's sounds by name, one channel per name.
  virtual void soundPlaySet(const std::string& name) = 0;
  /// Stops the room music and clears the main content clip's bgm_play_mc; twice is harmless.
  virtual void bgmStopSet() = 0;
  /// The frame label of candy n's picture (1..5), "" when the room has none there.
  virtual std::string checkerCandyName(int n) const { return ""; }
};
