// Room 15's left wall: the frog with its colour lock (the crayon) and its turn handle (half the box's
// code), the device that takes the picture frame and shows three dials (candy 3), the trash can (the
// key) and candy 2.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/engine/SideTurnHint.hpp"
#include "rooms/room15/Room15Body.hpp"
#include "rooms/room15/Room15Stage.hpp"

class Room15LeftWallView : public PlaceView {
 public:
  static constexpr int COLOR_MAX = 4;
  static constexpr int DIAL_MAX = 5;          // each dial runs 0..5
  static constexpr int FRAME_SET_STEP = 7;    // fitting the picture frame
  static constexpr int FROG_TURN_STEP = 5;    // reading the turned handle

  Room15LeftWallView();
  void viewMainPlaceCheck() override;

  void moveFrogSet(const std::string& name);
  void moveDeviceSet(const std::string& name);
  void moveTrashSet(const std::string& name);

  void viewFrogCheck();
  void viewFrogAllCheck();
  void viewDeviceCheck();
  void viewDeviceAllCheck();
  void viewTrashOpenCheck();
  void viewTrashCloseCheck();

  void candy02GetCheck();
  void frogInputViewCheck();
  void inputColor4ClearCheck();
  void itemCrayonCheck();
  void frameSetCheck();
  void deviceFrameBtnClick(const std::string& name);
  void candy03GetCheck();
  void trashOpenCheck();
  void trashCloseCheck();
  void itemKeyCheck();

  void frogTurnBtnPress(rt::Event& e);
  void frogTurnViewCheck(rt::Event& e);
  void frogTurnBtnOut(rt::Event& e);
  void addEventTurnBtnRemoveSet(rt::Event& e);

  int frog_turn_xpos = 0;  // the pointer's x inside the handle when the press began; 0 when idle

 private:
  Room15Body& body() const { return bodyAs<Room15Body>(); }
  Room15Stage& stage() const { return stageAs<Room15Stage>(); }
  rt::Clip* frogTurnClip() const;
  SideTurnLooks turn_looks_;
};
