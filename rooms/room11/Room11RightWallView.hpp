// Room 11's right wall: its main picture is the door's escape clip, holding the candy machine, whose
// close-up is the machine's own clip (candy 2).
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"

class Room11RightWallView : public PlaceView {
 public:
  Room11RightWallView();
  void viewMainPlaceCheck() override;
  void moveMachineSet(const std::string& name);
  void viewCandyMachineCheck();
  void candy02GetCheck();
};
