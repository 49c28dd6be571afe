// Room 17's right wall: the birdcage locked with the key (candy 4), the stool (candy 2), the ceiling with
// the key the stick reaches, the door, the two-compartment device (candy 1, the coin) and the keypad box
// (candy 3).
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room17/Room17Stage.hpp"

class Room17RightWallView : public PlaceView {
 public:
  Room17RightWallView();
  void viewMainPlaceCheck() override;

  void moveBirdcageSet();
  void moveStoolSet(const std::string& name);
  void moveCeilingSet(const std::string& name);
  void moveDoorSet(const std::string& name);
  void moveDeviceSet(const std::string& name);
  void moveBoxSet(const std::string& name);

  void viewCeilingKeyCheck(rt::DisplayObject* picture);
  void viewBoxCloseCheck();
  void viewBoxOpenCheck();

  void cageUnlockCheck();
  void cageLockCheck();
  void cageOpenCheck();
  void cageCloseCheck();
  void candy04GetCheck();
  void stoolOpenCheck();
  void stoolCloseCheck();
  void candy02GetCheck();
  void itemKeyCheck();
  void deviceLockCheck();
  void itemCoinCheck();
  void candy01GetCheck();
  void boxInputViewCheck();
  void inputKeta4ClearCheck() override;
  void boxOpenCheck();
  void boxCloseCheck();
  void candy03GetCheck();

 private:
  Room17Stage& stage() const { return stageAs<Room17Stage>(); }
  void viewDeviceAllCheck();
};
