// Room 14's right wall: candy 3, the poster of the code's order, the candy machine (close-up "machine",
// candy 4) and the keypad box that holds the lamp (close-up "box").
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room14/Room14Stage.hpp"

class Room14RightWallView : public PlaceView {
 public:
  Room14RightWallView();
  void viewMainPlaceCheck() override;
  /// The machine shows only here: its steps redraw the close-up alone.
  void viewCandyMachineAllCheck() override;

  void moveMachineSet(const std::string& name);
  void moveBoxSet(const std::string& name);
  void viewBoxCloseCheck();
  void viewBoxOpenCheck();

  void candy03GetCheck();
  void candy04GetCheck();
  void boxInputViewCheck();
  void inputKeta4ClearCheck() override;
  void boxOpenCheck();
  void boxCloseCheck();
  void itemLampCheck();

 private:
  Room14Stage& stage() const { return stageAs<Room14Stage>(); }
};
