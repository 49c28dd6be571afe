// Room 17's left wall: the lip dial (it opens the right wall's device), the frog with the bottle puzzle
// (the bottle) and the candy machine (candy 5).
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room17/Room17Body.hpp"
#include "rooms/room17/Room17Stage.hpp"

class Room17LeftWallView : public PlaceView {
 public:
  static constexpr int LIP_MAX = 4;  // the lip dial's highest value

  Room17LeftWallView();
  void viewMainPlaceCheck() override;

  void moveLipSet(const std::string& name);
  void moveFrogSet(const std::string& name);
  void moveMachineSet(const std::string& name);

  void viewFrogCheck();
  void viewFrogAllCheck();

  void lipLengthCheck(const std::string& name);
  void frogLockCheck();
  void itemBottleCheck();
  void candy05GetCheck();

  void zoomPlacePress(rt::Event& e);
  void frogStockBottleDragStart(rt::DisplayObject& btn);
  void frogCageBottleDragStart(rt::DisplayObject& btn);
  void frogBottleDragStartSet(int n);
  void frogBottleDragMoveCheck(rt::Event& e);
  void frogBottleDragStop(rt::Event& e);
  int checkerCageNumber(rt::DisplayObject* drag) const;
  void addEventDragBtnRemoveSet(rt::Event& e);

  bool drag_bottle_flag = false;  // a bottle is being dragged
  int drag_bottle_number = 0;     // the dragged bottle, 1 to 4

 private:
  Room17Body& body() const { return bodyAs<Room17Body>(); }
  Room17Stage& stage() const { return stageAs<Room17Stage>(); }
  void frogBottleDropSet();
};
