// Room 18's stage: its four places and the drawing rules of the frog, the window and the curtain device.
#pragma once
#include "rooms/engine/RoomStage.hpp"

class Room18Body;

class Room18Stage : public RoomStage {
 public:
  Room18Stage();
  void viewRoomAllCheck() override;
  void viewFrogCheck(rt::DisplayObject* clip) const;
  void viewWindowCheck(rt::DisplayObject* clip) const;
  void viewDeviceCheck(rt::DisplayObject* clip) const;

 private:
  const Room18Body* body() const;
};
