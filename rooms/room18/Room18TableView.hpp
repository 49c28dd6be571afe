// Room 18's table: the candy machine (candy 1) and the cake with the book's code, the frog in sight.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room18/Room18Stage.hpp"

class Room18TableView : public PlaceView {
 public:
  Room18TableView();
  void viewMainPlaceCheck() override;

  void moveMachineSet(const std::string& name);
  void moveCakeSet(const std::string& name);
  void viewCandyMachineCheck();
  void viewCakeCheck();
  void viewCandyMachineAllCheck() override;

  void candy01GetCheck();

 private:
  Room18Stage& stage() const { return stageAs<Room18Stage>(); }
};
