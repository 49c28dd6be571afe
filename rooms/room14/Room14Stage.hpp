// Room 14's stage: its four places and the drawing rules of the overview's props.
#pragma once
#include "rooms/engine/RoomStage.hpp"

class Room14Body;

class Room14Stage : public RoomStage {
 public:
  static constexpr int MACHINE_CANDY = 4;

  Room14Stage();
  void viewRoomAllCheck() override;
  void viewBalloonCheck(rt::DisplayObject* clip) const;
  void viewWeatherCheck(rt::DisplayObject* clip) const;
  void viewMatchboxCheck(rt::DisplayObject* clip) const;

 private:
  const Room14Body* body() const;
};
