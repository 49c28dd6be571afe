// Room 10's stage: its five places and the drawing rules of its props.
#pragma once
#include "rooms/engine/RoomStage.hpp"

class Room10Body;

class Room10Stage : public RoomStage {
 public:
  Room10Stage();
  void viewRoomAllCheck() override;
  void viewUmbrellaCheck(rt::DisplayObject* clip) const;
  void viewBoxShovelCheck(rt::DisplayObject* clip) const;
  void viewMonitorPlantCheck(rt::DisplayObject* clip) const;
  void viewShelfCheck(rt::DisplayObject* clip) const;
  void viewSoilCheck(rt::DisplayObject* clip) const;

 private:
  const Room10Body* body() const;
};
