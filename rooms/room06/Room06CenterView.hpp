// Room 6's centre: the hook whose lever takes the hat (candy 3), the frog's paper the pencil draws the
// code on, and the stand with the pencil. The main picture itself takes the hook's looks.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room06/Room06Stage.hpp"

class Room06CenterView : public PlaceView {
 public:
  Room06CenterView();
  void viewMainPlaceCheck() override;
  void viewMainPlaceAllCheck();

  void moveFrogSet(const std::string& name);
  void moveStandSet(const std::string& name);

  void viewFrogCheck();
  void viewStandCheck();

  void candy03GetCheck();
  void frogPencilCheck();
  void itemPencilCheck();

  void hookLeverBtnPress(rt::Event& e);
  void hookLeverBtnOut(rt::Event& e);
  void addEventHookBtnRemoveSet(rt::Event& e);

 private:
  Room06Stage& stage() const { return stageAs<Room06Stage>(); }
};
