// Room 7's table: candy 3, the cake that the knife cuts (the coin), with the device and the machine seen
// behind it.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room07/Room07Stage.hpp"

class Room07TableView : public PlaceView {
 public:
  Room07TableView();
  void viewMainPlaceCheck() override;

  void moveCakeSet(const std::string& name);
  void viewCakeCheck();

  void candy03GetCheck();
  void cakeKnifeCheck();
  void itemCoinCheck();

 private:
  Room07Stage& stage() const { return stageAs<Room07Stage>(); }
};
