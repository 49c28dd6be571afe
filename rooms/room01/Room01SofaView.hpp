// Room 1's sofa: two cushions, candy 3 under the second; the vase candy and the L/R device seen from it.
#pragma once
#include "rooms/engine/PlaceView.hpp"
#include "rooms/room01/Room01Stage.hpp"

class Room01SofaView : public PlaceView {
 public:
  Room01SofaView();
  void viewMainPlaceCheck() override { viewSofaCheck(); }
  void viewSofaCheck();
  void viewSofaCandyCheck();
  void cushion01UpCheck();
  void cushion02UpCheck();
  void cushionDownCheck();
  void candy03GetCheck();

 private:
  Room01Stage& stage() const { return stageAs<Room01Stage>(); }
};
