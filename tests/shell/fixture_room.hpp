// A stand-in room body for the shell's tests: its number is its frame in the play clip, it plays music
// on a button, and a second button escapes to its stage's clear screen (room 18: the final one).
//
//   play_mc (frame k)
//   └── FixtureRoom (FixtureRoomBody)
//       ├── stage_mc: "main" | "ending" -> ending_holder_mc/clear_mc RoomClearScreen
//       │                    | "final"  -> ending_holder_mc/clear_mc FinalClearScreen
//       ├── fixture_spinner_mc (always playing)
//       └── fixture_music_btn, fixture_escape_btn, fixture_ending_btn (always the room-clear screen)
#pragma once
#include "rt/sound.hpp"
#include "shell/RoomBodyBase.hpp"

class MainContent;

class FixtureRoomBody : public RoomBodyBase {
 public:
  FixtureRoomBody();
  void soundPlaySet(const std::string& name) override;
  void bgmPlaySet();
  void bgmStopSet() override;
  /// Room k's candies are kCandies rotated by k, so each room's row differs from the next room's.
  std::string checkerCandyName(int n) const override;
  static constexpr const char* kCandies[] = {"pop01", "stick01", "long01", "ball01", "wrap01"};
  void musicClick(rt::Event& e);
  void escapeClick(rt::Event& e);
  void endingClick(rt::Event& e);
  void addEventBgmRemoveSet(rt::Event& e);

  MainContent* parent_mc = nullptr;
  rt::NamedSounds sounds;
};

/// Puts a FixtureRoom on every frame of the play clip and adds the music it plays.
void installFixtureRoom(rt::ArtLibrary& lib);
