// Room 12's stage: its five places and the drawing rules of the overview's props.
#pragma once
#include "rooms/engine/RoomStage.hpp"

class Room12Body;

class Room12Stage : public RoomStage {
 public:
  static constexpr int MACHINE_CANDY = 4;

  Room12Stage();
  void viewRoomAllCheck() override;
  void viewFrogCheck(rt::DisplayObject* clip) const;
  void viewFrameCheck(rt::DisplayObject* clip) const;
  void viewTablePaperCheck(rt::DisplayObject* clip) const;

 private:
  const Room12Body* body() const;
};
