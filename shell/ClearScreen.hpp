// The room-clear and final clear screens: both record the cleared room as soon as they are shown and
// show the save notice when the record does not hold it; the room-clear screen leads to the next room.
#pragma once
#include <string>

#include "rt/display.hpp"

class MainContent;
class RoomBodyBase;

class ClearScreen : public rt::Clip {
 public:
  void dataSaveErrorCheck();
  void errorViewBtnClick(rt::Event& e);
  void errorCloseBtnClick(rt::Event& e);
  void errorWindowDeleteSet();

  MainContent* parent_mc = nullptr;  // five parent steps up
  RoomBodyBase* root_mc = nullptr;   // three parent steps up: holder clip, room stage, room body
  rt::Clip* error_mc = nullptr;

 protected:
  /// Finds both owners; false (reported as an art-contract error) when the art placed the screen wrong.
  bool ownersSet();
  void soundPlaySet(const std::string& name);
  /// Shows the cleared room's five candies in `row`'s candy1_mc .. candy5_mc.
  void candyRowSet(rt::Clip& row);
};

class RoomClearScreen : public ClearScreen {
 public:
  RoomClearScreen();
  void startEntrySet();
  void playBtnClick(rt::Event& e);
  /// The "coming" look's way back, shown when there is no next room.
  void backBtnClick(rt::Event& e);

  rt::Clip* ending_mc = nullptr;
  bool next_lock = false;  // the next button acts on its first tap only
};

class FinalClearScreen : public ClearScreen {
 public:
  FinalClearScreen();
  void startEntrySet();
  void backBtnClick(rt::Event& e);
};
