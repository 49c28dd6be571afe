// Room 9's right wall: the band poster (the poses' clue), the lamp whose glare hides the box's code from
// anyone without sunglasses, the turntable whose disc is turned half round to free the coin, and candy 3.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room09/Room09Body.hpp"
#include "rooms/room09/Room09Stage.hpp"

class Room09RightWallView : public PlaceView {
 public:
  Room09RightWallView();
  void viewMainPlaceCheck() override;

  void moveLightSet(const std::string& name);
  void moveTurntableSet(const std::string& name);

  void viewLightCheck();
  void viewTurntableCheck();

  void candy03GetCheck();
  void recordSetCheck();
  void itemCoinCheck();

  void lightHintBtnPress(rt::Event& e);
  void lightHintBtnOut(rt::Event& e);
  void addEventHintBtnRemoveSet(rt::Event& e);

  int discStartRotationGet(const rt::DisplayObject& disc) const;
  void discTurnDragStart(rt::Event& e);
  void discTurnDragMove(rt::Event& e);
  void discTurnDragEnd(rt::Event& e);
  void addEventDiscRemoveSet(rt::Event& e);

  bool disc_turn_flag = false;  // a drag of the disc is under way
  int disc_turn_start = 0;      // the pointer's angle at the press that began it

 private:
  Room09Body& body() const { return bodyAs<Room09Body>(); }
  Room09Stage& stage() const { return stageAs<Room09Stage>(); }
};
