// Room 4's table: a single picture that is itself the jar, wired shut until the wire cutter cuts it
// (candy 1 inside), with candy 2 and the candy machine seen from the table.
#pragma once
#include "rooms/engine/PlaceView.hpp"
#include "rooms/room04/Room04Stage.hpp"

class Room04TableView : public PlaceView {
 public:
  Room04TableView();
  void viewMainPlaceCheck() override;
  void viewMainPlaceAllCheck();
  void jarWireCutCheck();
  void candy01GetCheck();
  void candy02GetCheck();

 private:
  Room04Stage& stage() const { return stageAs<Room04Stage>(); }
};
