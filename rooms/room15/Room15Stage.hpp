// Room 15's stage: its four places and the drawing rules of the frog, the device, the picture frame in
// the box and the coin in the case.
#pragma once
#include "rooms/engine/RoomStage.hpp"

class Room15Body;

class Room15Stage : public RoomStage {
 public:
  Room15Stage();
  void viewRoomAllCheck() override;
  void viewFrogCheck(rt::DisplayObject* clip) const;
  void viewDeviceCheck(rt::DisplayObject* clip) const;
  void viewBoxFrameCheck(rt::DisplayObject* clip) const;
  /// The coin in the case: only the table's pictures show it, so the overview does not run it.
  void viewCaseCoinCheck(rt::DisplayObject* clip) const;

 private:
  const Room15Body* body() const;
};
