// Room 14's door place: the door on the main picture (the room's door clip) with candy 5, and the frog
// whose close-up opens two more: the lamp it holds (put in, then lit) and its banner with the pin.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room14/Room14Stage.hpp"

class Room14DoorView : public PlaceView {
 public:
  Room14DoorView();
  void viewMainPlaceCheck() override;
  void movePrevBtnClick(rt::Event& e) override;

  void moveFrogSet(const std::string& name);
  void moveLampSet(const std::string& name);
  void moveBannerSet(const std::string& name);

  void viewFrogCheck(rt::DisplayObject* frog) const;
  void viewLampCheck();
  void viewBannerCheck();

  void candy05GetCheck();
  void lampSetCheck();
  void lampFireCheck();
  void itemPinCheck();

 private:
  Room14Stage& stage() const { return stageAs<Room14Stage>(); }
};
