// Room 17's stage: its four places, the lip dial's two patterns and the drawing rules of the props.
#pragma once
#include <string>

#include "rooms/engine/RoomStage.hpp"

class Room17Body;

class Room17Stage : public RoomStage {
 public:
  static constexpr int MACHINE_CANDY = 5;

  Room17Stage();
  void viewRoomAllCheck() override;
  void viewFrogCheck(rt::DisplayObject* clip) const;
  void viewBirdcageCheck(rt::DisplayObject* clip) const;
  void viewDeviceCheck(rt::DisplayObject* clip) const;
  void viewStickCheck(rt::DisplayObject* clip) const;
  void viewDishCheck(rt::DisplayObject* clip) const;
  void viewLipCheck(rt::DisplayObject* clip) const;
  bool checkerLipLeftUnlock() const;
  bool checkerLipRightUnlock() const;

  // The lip dial's answers, one value 1 to 4 per lip button, joined with "-"; drawn on the device.
  const std::string lip_left_pattern = "1-3-2-4";
  const std::string lip_right_pattern = "4-2-3-1";

 private:
  const Room17Body* body() const;
  std::string lipText() const;
};
