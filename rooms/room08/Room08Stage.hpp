// Room 8's stage: its four places and the drawing rules of the overview's props.
#pragma once
#include "rooms/engine/RoomStage.hpp"

class Room08Body;

class Room08Stage : public RoomStage {
 public:
  Room08Stage();
  void viewRoomAllCheck() override;
  void viewDeviceCheck(rt::DisplayObject* clip) const;
  void viewFrogCheck(rt::DisplayObject* clip) const;
  void viewJarCheck(rt::DisplayObject* clip) const;

 private:
  const Room08Body* body() const;
};
