// Room 4's stage: its three places and the drawing rules of the overview's props.
#pragma once
#include "rooms/engine/RoomStage.hpp"

class Room04Stage : public RoomStage {
 public:
  Room04Stage();
  void viewRoomAllCheck() override;
  void viewDeskPartsCheck(rt::DisplayObject* clip) const;
  void viewJarCheck(rt::DisplayObject* clip) const;
};
