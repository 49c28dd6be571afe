// Room 4's right wall: the door, the table with the case opened by the keypad (the wire cutter) and the
// pouch over candy 4, and the slider key box (the key) with its missing third slider and counted hint.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room04/Room04Body.hpp"
#include "rooms/room04/Room04Stage.hpp"

class Room04RightWallView : public PlaceView {
 public:
  static constexpr int PATRS_NUM = 3;  // the slider the part completes, hidden until it is fitted
  static constexpr int HINT_CNT = 9;   // the hint shows the slider pattern on every ninth press

  Room04RightWallView();
  void viewMainPlaceCheck() override;

  void moveDoorSet(const std::string& name);
  void moveTableSet(const std::string& name);
  void moveKeyBoxSet(const std::string& name);

  void viewTableCheck();
  void viewCaseCloseCheck();
  void viewCaseOpenCheck();
  void viewPouchUpCheck();
  void viewKeyBoxCloseCheck();
  void viewKeyBoxOpenCheck();
  void viewKeyBoxDeviceCheck(rt::DisplayObject* device);

  void pouchUpCheck();
  void pouchDownCheck();
  void candy04GetCheck();
  void caseInputViewCheck();
  void inputKeta4ClearCheck() override;
  void caseOpenCheck();
  void caseCloseCheck();
  void itemWireCutterCheck();
  void keyBoxPartsCheck();
  void keyBoxSlideCheck(rt::DisplayObject& btn);
  void keyBoxHintBtnClick();
  void keyBoxOpenCheck();
  void keyBoxCloseCheck();
  void itemKeyCheck();

  int key_box_hint_count = 0;  // hint presses since entering the key box, cycling 1..HINT_CNT

 private:
  Room04Body& body() const { return bodyAs<Room04Body>(); }
  Room04Stage& stage() const { return stageAs<Room04Stage>(); }
  rt::DisplayObject* pouch() const { return part(zoom_mc(), "pouch_mc"); }
};
