// Room 5's right wall: the nine-cell colour box (candy 5), the shelf the jewel unlocks (the water bucket),
// and the pump socket by the window, whose pump handle shows the case's code (candy 3 beside it).
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room05/Room05Body.hpp"
#include "rooms/room05/Room05Stage.hpp"

class Room05RightWallView : public PlaceView {
 public:
  static constexpr int COLOR_MAX = 3;  // colours of a colour-box cell, values 1 to 3

  Room05RightWallView();
  void viewMainPlaceCheck() override;

  void moveBoxSet(const std::string& name);
  void moveShelfSet(const std::string& name);
  void moveDeviceSet(const std::string& name);

  void viewBoxCloseCheck();
  void viewBoxOpenCheck();
  void viewShelfCheck();
  void viewShelfCloseCheck();
  void viewShelfOpenCheck();
  void viewDeviceCheck();

  void boxOpenCheck();
  void boxCloseCheck();
  void candy05GetCheck();
  void shelfJewelCheck();
  void shelfLockCheck();
  void shelfOpenCheck();
  void shelfCloseCheck();
  void itemWaterCheck();
  void devicePumpCheck();
  void candy03GetCheck(rt::DisplayObject* candy);

  void boxColorBtnClick(rt::Event& e);
  void boxOkBtnClick(rt::Event& e);
  void addEventColorBtnRemoveSet(rt::Event& e);
  void addEventOkBtnRemoveSet(rt::Event& e);
  void deviceHintBtnPress(rt::Event& e);
  void deviceHintBtnOut(rt::Event& e);
  void addEventHintBtnRemoveSet(rt::Event& e);

 private:
  Room05Body& body() const { return bodyAs<Room05Body>(); }
  Room05Stage& stage() const { return stageAs<Room05Stage>(); }
  void boxCellsArmSet(rt::Clip& box);
};
