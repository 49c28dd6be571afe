// Room 16's stage: its four places and the drawing rules of the overview's props.
#pragma once
#include "rooms/engine/RoomStage.hpp"

class Room16Body;

class Room16Stage : public RoomStage {
 public:
  Room16Stage();
  void viewRoomAllCheck() override;
  void viewCupCheck(rt::DisplayObject* clip) const;
  void viewDollsCheck(rt::DisplayObject* clip) const;
  void viewSafeCheck(rt::DisplayObject* clip) const;
  void viewTeaMachineCheck(rt::DisplayObject* clip) const;
  void viewCannedCheck(rt::DisplayObject* clip) const;
  void viewRulerCheck(rt::DisplayObject* clip) const;
  void viewFrogCheck(rt::DisplayObject* clip) const;

 private:
  const Room16Body* body() const;
};
