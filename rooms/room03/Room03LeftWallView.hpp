// Room 3's left wall: the ceiling lamp with candy 4 and the lamp string the scissors cut, the card, and the
// framed coin the magnet frees.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room03/Room03Stage.hpp"

class Room03LeftWallView : public PlaceView {
 public:
  Room03LeftWallView();
  void viewMainPlaceCheck() override;
  void viewMainPlaceAllCheck();
  void viewFrameCoinCheck();
  void viewFrameCoinAllCheck();

  void moveCardSet(const std::string& name);
  void moveCoinSet(const std::string& name);

  void itemStringCheck();
  void candy04GetCheck();
  void coinMagnetCheck();
  void itemCoinCheck();

 private:
  Room03Stage& stage() const { return stageAs<Room03Stage>(); }
};
