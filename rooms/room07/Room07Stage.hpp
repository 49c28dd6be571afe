// Room 7's stage: its four places and the drawing rules of the overview's props.
#pragma once
#include "rooms/engine/RoomStage.hpp"

class Room07Body;

class Room07Stage : public RoomStage {
 public:
  Room07Stage();
  void viewRoomAllCheck() override;
  void viewKnifeCheck(rt::DisplayObject* clip) const;
  void viewDeviceCheck(rt::DisplayObject* clip) const;
  void viewFrogCheck(rt::DisplayObject* clip) const;
  void viewBookshelfCheck(rt::DisplayObject* clip) const;
  void viewCakeCheck(rt::DisplayObject* clip) const;

 private:
  const Room07Body* body() const;
};
