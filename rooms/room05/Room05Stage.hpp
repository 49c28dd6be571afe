// Room 5's stage: its three places and the drawing rules of the frog, the shelf, the pump socket and the pump.
#pragma once
#include "rooms/engine/RoomStage.hpp"

class Room05Stage : public RoomStage {
 public:
  Room05Stage();
  void viewRoomAllCheck() override;
  void viewFrogCheck(rt::DisplayObject* clip) const;
  void viewShelfCheck(rt::DisplayObject* clip) const;
  void viewDeviceCheck(rt::DisplayObject* clip) const;
  void viewTablePumpCheck(rt::DisplayObject* clip) const;
};
