// Room 2's door place: the door on the main picture (the room's door clip) and the screw frame beside
// it, whose screwed lid hides the coin (close-up "frame").
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room02/Room02Stage.hpp"

class Room02DoorView : public PlaceView {
 public:
  Room02DoorView();
  void viewMainPlaceCheck() override;

  void moveFrameSet(const std::string& name);
  void viewFrameCheck();

  void frameLockCheck();
  void frameScrewCheck();
  void frameOpenCheck();
  void frameCloseCheck();
  void itemCoinCheck();

 private:
  Room02Stage& stage() const { return stageAs<Room02Stage>(); }
};
