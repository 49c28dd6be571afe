// Room 13's stage: its four places and the drawing rules of the overview's props.
#pragma once
#include "rooms/engine/RoomStage.hpp"

class Room13Stage : public RoomStage {
 public:
  Room13Stage();
  void viewRoomAllCheck() override;
  void viewCabinetTabletCheck(rt::DisplayObject* clip) const;
  void viewDisplayCheck(rt::DisplayObject* clip) const;
  void viewDeviceCheck(rt::DisplayObject* clip) const;
};
