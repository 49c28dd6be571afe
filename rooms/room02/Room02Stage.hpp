// Room 2's stage: its five places and the drawing rules of the overview's props.
#pragma once
#include "rooms/engine/RoomStage.hpp"

class Room02Stage : public RoomStage {
 public:
  static constexpr int MACHINE_CANDY = 3;

  Room02Stage();
  void viewRoomAllCheck() override;
  void viewFrameScrewCheck(rt::DisplayObject* clip) const;
  void viewFrameCoinCheck(rt::DisplayObject* clip) const;
  void viewDeviceCheck(rt::DisplayObject* clip) const;
};
