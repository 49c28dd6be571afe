// Room 3's stage: its three places and the drawing rules of the props seen on the overview and in the places.
#pragma once
#include "rooms/engine/RoomStage.hpp"

class Room03Body;

class Room03Stage : public RoomStage {
 public:
  static constexpr int MACHINE_CANDY = 1;  // the door place's machine gives candy 1

  Room03Stage();
  void viewRoomAllCheck() override;
  void viewStringCheck(rt::DisplayObject* clip) const;
  void viewFrameCoinCheck(rt::DisplayObject* clip) const;
  void viewDeviceCheck(rt::DisplayObject* clip) const;
  void viewDeskCandyCheck(rt::DisplayObject* clip) const;

 private:
  const Room03Body* body() const;
};
