// Room 18's right wall: candy 3 in sight, and the gift box tied with the ribbon, holding candy 5.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room18/Room18Stage.hpp"

class Room18RightWallView : public PlaceView {
 public:
  Room18RightWallView();
  void viewMainPlaceCheck() override;

  void moveBoxSet(const std::string& name);
  void viewBoxCheck(rt::DisplayObject* box) const;
  void viewBoxCloseCheck();
  void viewBoxOpenCheck();

  void candy03GetCheck();
  void itemRibbonCheck();
  void boxOpenCheck();
  void boxCloseCheck();
  void candy05GetCheck();

 private:
  Room18Stage& stage() const { return stageAs<Room18Stage>(); }
};
