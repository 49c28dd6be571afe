// Room 8's centre: candy 3, the door with the frog beside it, and the wall box opened by the keypad (the
// handle).
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room08/Room08Stage.hpp"

class Room08CenterView : public PlaceView {
 public:
  Room08CenterView();
  void viewMainPlaceCheck() override;

  void moveDoorSet(const std::string& name);
  void moveWallSet(const std::string& name);

  void viewDoorCheck();
  void viewWallCloseCheck();
  void viewWallOpenCheck();

  void candy03GetCheck();
  void wallInputViewCheck();
  void inputKeta4ClearCheck() override;
  void wallOpenCheck();
  void wallCloseCheck();
  void itemHandleCheck();

 private:
  Room08Stage& stage() const { return stageAs<Room08Stage>(); }
};
