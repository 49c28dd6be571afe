// Room 1's stage: its four places and the drawing rules of the overview's props.
#pragma once
#include "rooms/engine/RoomStage.hpp"

class Room01Body;

class Room01Stage : public RoomStage {
 public:
  Room01Stage();
  void viewRoomAllCheck() override;
  void viewDeviceCheck(rt::DisplayObject* clip) const;
  void viewBalloonCheck(rt::DisplayObject* clip) const;
  void viewFloorKeyCheck(rt::DisplayObject* clip) const;
  void viewDartCheck(rt::DisplayObject* clip) const;
  void viewMagnifyCheck(rt::DisplayObject* clip) const;

 private:
  const Room01Body* body() const;
};
