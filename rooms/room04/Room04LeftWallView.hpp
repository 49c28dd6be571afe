// Room 4's left wall: candy 3, the desk with the missing slider, the candy machine (candy 5), the book
// locked with the key (the coin), and the clock that carries part of the case's code.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room04/Room04Stage.hpp"

class Room04LeftWallView : public PlaceView {
 public:
  Room04LeftWallView();
  void viewMainPlaceCheck() override;

  void moveDeskSet(const std::string& name);
  void moveMachineSet(const std::string& name);
  void moveBookSet(const std::string& name);
  void moveClockSet(const std::string& name);

  void viewDeskCheck();
  void viewCandyMachineCheck();
  void viewBookCloseCheck();
  void viewBookOpenCheck();

  void candy03GetCheck();
  void itemPartsCheck();
  void candy05GetCheck();
  void bookKeyHoleCheck();
  void bookOpenCheck();
  void bookCloseCheck();
  void itemCoinCheck();

 private:
  Room04Stage& stage() const { return stageAs<Room04Stage>(); }
};
