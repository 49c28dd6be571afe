// Room 8's right wall: the step display whose pictures give the wall box's code, and the globe with the
// casino coin.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room08/Room08Stage.hpp"

class Room08RightWallView : public PlaceView {
 public:
  Room08RightWallView();
  void viewMainPlaceCheck() override;

  void moveDeviceSet(const std::string& name);
  void moveGlobeSet(const std::string& name);

  void viewDeviceCheck();
  void viewGlobeCheck();

  void deviceStepBtnClick();
  void itemCasinoCoinCheck();

 private:
  Room08Stage& stage() const { return stageAs<Room08Stage>(); }
  rt::Clip* display() const;
};
