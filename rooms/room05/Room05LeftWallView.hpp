// Room 5's left wall: the door, the case opened by the four-digit code (the jewel), and the frog on the
// window sill that takes the water bucket and gives the coin, with candy 1 beside it.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room05/Room05Stage.hpp"

class Room05LeftWallView : public PlaceView {
 public:
  Room05LeftWallView();
  void viewMainPlaceCheck() override;

  void moveDoorSet(const std::string& name);
  void moveCaseSet(const std::string& name);
  void moveFrogSet(const std::string& name);

  void viewCaseCloseCheck();
  void viewCaseOpenCheck();
  void viewFrogCheck();
  void viewFrogAllCheck();

  void caseInputViewCheck();
  void inputKeta4ClearCheck() override;
  void caseOpenCheck();
  void caseCloseCheck();
  void itemJewelCheck();
  void frogWaterCheck();
  void itemCoinCheck();
  void candy01GetCheck();

 private:
  Room05Stage& stage() const { return stageAs<Room05Stage>(); }
};
