// Room 6's stage: its five places and the drawing rules of the overview's props.
#pragma once
#include "rooms/engine/RoomStage.hpp"

class Room06Body;

class Room06Stage : public RoomStage {
 public:
  Room06Stage();
  void viewRoomAllCheck() override;
  void viewCabinetHatCheck(rt::DisplayObject* clip) const;
  void viewBalanceCheck(rt::DisplayObject* clip) const;
  void viewHookCheck(rt::DisplayObject* clip) const;
  void viewStandCheck(rt::DisplayObject* clip) const;
  void viewDeviceCheck(rt::DisplayObject* clip) const;

 private:
  const Room06Body* body() const;
};
