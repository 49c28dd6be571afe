// Room 10's left wall: the door, the umbrella in its stand, and the rack with candy 2 beside the
// keypad box that holds the shovel. The main picture is the door's escape clip.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room10/Room10Stage.hpp"

class Room10LeftWallView : public PlaceView {
 public:
  Room10LeftWallView();
  void viewMainPlaceCheck() override;

  void moveUmbrellaSet(const std::string& name);
  void moveRackSet(const std::string& name);

  void viewUmbrellaCheck();
  void viewBoxCloseCheck();
  void viewBoxOpenCheck();

  void itemUmbrellaCheck();
  void boxInputViewCheck();
  void inputKeta4ClearCheck() override;
  void boxOpenCheck();
  void boxCloseCheck();
  void itemShovelCheck();
  void candy02GetCheck(rt::DisplayObject& btn);

 private:
  Room10Stage& stage() const { return stageAs<Room10Stage>(); }
};
