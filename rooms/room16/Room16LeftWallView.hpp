// Room 16's left wall: the door (its whole main picture), the keypad box with candy 1, and the wagon
// with the cup and candy 5 under the apple.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room16/Room16Stage.hpp"

class Room16LeftWallView : public PlaceView {
 public:
  Room16LeftWallView();
  void viewMainPlaceCheck() override;

  void moveBoxSet(const std::string& name);
  void moveWagonSet(const std::string& name);

  void viewBoxCloseCheck();
  void viewBoxOpenCheck();
  void viewWagonCloseCheck();
  void viewWagonOpenCheck();

  void boxInputViewCheck();
  void inputKeta4ClearCheck() override;
  void boxOpenCheck();
  void boxCloseCheck();
  void candy01GetCheck();
  void itemCupCheck(rt::DisplayObject& btn);
  void appleUpCheck();
  void appleDownCheck();
  void candy05GetCheck();

 private:
  Room16Stage& stage() const { return stageAs<Room16Stage>(); }
};
