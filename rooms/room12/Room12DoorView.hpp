// Room 12's door place: the door on the main picture (the room's door clip) with candy 1, the crack that
// holds candy 2 for the tongs (close-up "crack") and the hint device whose six buttons show, while held,
// the corner of each position of the picture frame's order (close-up "device").
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room12/Room12Body.hpp"
#include "rooms/room12/Room12Stage.hpp"

class Room12DoorView : public PlaceView {
 public:
  Room12DoorView();
  void viewMainPlaceCheck() override;

  void moveCrackSet(const std::string& name);
  void moveDeviceSet(const std::string& name);
  void viewCrackCheck();
  void viewDeviceCheck();

  void candy01GetCheck();
  void candy02GetCheck();

  void deviceHintBtnPress(rt::Event& e);
  void deviceHintBtnOut(rt::Event& e);
  void addEventHintBtnRemoveSet(rt::Event& e);

 private:
  Room12Body& body() const { return bodyAs<Room12Body>(); }
  Room12Stage& stage() const { return stageAs<Room12Stage>(); }
  rt::Clip* hintPicture() const;
};
