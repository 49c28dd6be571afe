// Room 9's stage: its four places and the drawing rules of the overview's props.
#pragma once
#include "rooms/engine/RoomStage.hpp"

class Room09Body;

class Room09Stage : public RoomStage {
 public:
  Room09Stage();
  void viewRoomAllCheck() override;
  void viewMicrophoneCheck(rt::DisplayObject* clip) const;
  void viewDeviceCheck(rt::DisplayObject* clip) const;
  void viewTurntableCheck(rt::DisplayObject* clip) const;
  void viewSunglassCheck(rt::DisplayObject* clip) const;
  void viewRecordCheck(rt::DisplayObject* clip) const;

 private:
  const Room09Body* body() const;
};
