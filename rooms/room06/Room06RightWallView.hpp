// Room 6's right wall: the pose lock of four figures (the apple), the door with the hook and the pencil
// stand beside it, and candy 1.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/engine/PressCycler.hpp"
#include "rooms/room06/Room06Body.hpp"
#include "rooms/room06/Room06Stage.hpp"

class Room06RightWallView : public PlaceView {
 public:
  static constexpr int MOVE_MAX = 4;  // the highest pose: each figure has poses 0..4

  Room06RightWallView();
  void viewMainPlaceCheck() override;

  void moveDoorSet(const std::string& name);
  void moveDeviceSet(const std::string& name);

  void viewDoorCheck();
  void viewDeviceCheck();
  void viewDeviceAllCheck();

  void candy01GetCheck();
  void itemAppleCheck();

  void deviceMoveBtnPress(rt::Event& e);
  void deviceMoveBtnOut(rt::Event& e);
  void deviceOkBtnClick(rt::Event& e);
  void addEventMoveBtnRemoveSet(rt::Event& e);
  void addEventOkBtnRemoveSet(rt::Event& e);

 private:
  Room06Body& body() const { return bodyAs<Room06Body>(); }
  Room06Stage& stage() const { return stageAs<Room06Stage>(); }
  void deviceArmSet();
  PressCyclerLooks looks_;  // buttons m1_btn .. m4_btn turn figures a1_mc .. a4_mc, looks "s" / "g" + pose
};
