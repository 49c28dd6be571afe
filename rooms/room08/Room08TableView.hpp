// Room 8's table: the cushion over candy 1, candy 5 and the glass jar that the handle opens (candy 2).
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room08/Room08Stage.hpp"

class Room08TableView : public PlaceView {
 public:
  Room08TableView();
  void viewMainPlaceCheck() override;

  void moveJarSet(const std::string& name);
  void viewJarCloseCheck();
  void viewJarOpenCheck();

  void cushionUpCheck();
  void cushionDownCheck();
  void candy01GetCheck();
  void jarHandleCheck();
  void jarOpenCheck();
  void jarCloseCheck();
  void candy02GetCheck();
  void candy05GetCheck(rt::DisplayObject& btn);

 private:
  Room08Stage& stage() const { return stageAs<Room08Stage>(); }
};
