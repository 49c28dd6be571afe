// Room 11's stage: its four places and the drawing rules of the overview's props.
#pragma once
#include "rooms/engine/RoomStage.hpp"

class Room11Body;

class Room11Stage : public RoomStage {
 public:
  Room11Stage();
  void viewRoomAllCheck() override;
  void viewThermometerCheck(rt::DisplayObject* clip) const;
  void viewFrogCheck(rt::DisplayObject* clip) const;
  void viewBoxCheck(rt::DisplayObject* clip) const;
  void viewDeviceCheck(rt::DisplayObject* clip) const;
  void viewGasCheck(rt::DisplayObject* clip) const;

 private:
  const Room11Body* body() const;
};
