// Room 6's left wall: the cabinet opened by the keypad (the hat), the balance that trades the apple for
// the coin, and candy 2.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room06/Room06Stage.hpp"

class Room06LeftWallView : public PlaceView {
 public:
  Room06LeftWallView();
  void viewMainPlaceCheck() override;

  void moveCabinetSet(const std::string& name);
  void moveBalanceSet(const std::string& name);

  void viewCabinetCloseCheck();
  void viewCabinetOpenCheck();
  void viewBalanceCheck();
  void viewBalanceAllCheck();

  void candy02GetCheck();
  void cabinetInputViewCheck();
  void inputKeta4ClearCheck() override;
  void cabinetOpenCheck();
  void cabinetCloseCheck();
  void itemHatCheck();
  void balanceAppleCheck();
  void itemCoinCheck();

 private:
  Room06Stage& stage() const { return stageAs<Room06Stage>(); }
};
