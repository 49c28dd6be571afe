// Room 3's right wall: the gift box with candy 5 under it, the frog device (a colour cycler lock whose clue
// shows on the pulled string), and the desk with the scissors and, once the lock is solved, candy 3.
#pragma once
#include <string>
#include <vector>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room03/Room03Body.hpp"
#include "rooms/room03/Room03Stage.hpp"

class Room03RightWallView : public PlaceView {
 public:
  static constexpr int COLOR_MAX = 4;  // each colour button runs 0 (blank) .. 4

  Room03RightWallView();
  void viewMainPlaceCheck() override;
  void viewDeskCheck(rt::DisplayObject* picture);
  void viewDeskMainCheck();
  void viewDeskAllCheck();
  void viewBoxCandyCheck();
  void viewDeviceCheck();

  void moveDeviceSet(const std::string& name);
  void moveDeskSet(const std::string& name);

  void boxMoveCheck();
  void boxBackCheck();
  void candy05GetCheck();
  void deviceStringCheck(rt::DisplayObject& socket);
  void itemScissorsCheck();
  void candy03GetCheck();

  void deviceColorBtnClick(rt::Event& e);
  void deviceOkBtnClick(rt::Event& e);
  void addEventColorBtnRemoveSet(rt::Event& e);
  void addEventOkBtnRemoveSet(rt::Event& e);
  void deviceHintBtnPress(rt::Event& e);
  void deviceHintViewCheck(rt::Event& e);
  void deviceHintBtnOut(rt::Event& e);
  void addEventHintBtnRemoveSet(rt::Event& e);

  std::vector<int> device_input_array = {0, 0, 0, 0};  // this visit's colours, buttons 1..4
  int device_hint_ypos = 0;                            // the pointer's y at the hint's press; 0 when idle

 private:
  Room03Body& body() const { return bodyAs<Room03Body>(); }
  Room03Stage& stage() const { return stageAs<Room03Stage>(); }
  rt::Clip* attachedString() const;
  void deviceLockArmSet(rt::Clip& device);
};
