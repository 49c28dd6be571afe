// Room 13's centre: candy 3 on the shelf, the door, the clock (a picture only) and the keypad box that
// holds key03.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room13/Room13Stage.hpp"

class Room13CenterView : public PlaceView {
 public:
  Room13CenterView();
  void viewMainPlaceCheck() override;

  void moveDoorSet(const std::string& name);
  void moveClockSet(const std::string& name);
  void moveBoxSet(const std::string& name);

  void viewBoxCloseCheck();
  void viewBoxOpenCheck();

  void candy03GetCheck();
  void boxInputViewCheck();
  void inputKeta4ClearCheck() override;
  void boxOpenCheck();
  void boxCloseCheck();
  void itemKeyCheck();

 private:
  Room13Stage& stage() const { return stageAs<Room13Stage>(); }
};
