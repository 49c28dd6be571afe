// Room 2's right wall: the four-door cabinet (the ball behind "RT", the cue case keypad box behind "LB"),
// candy 4, the eight-button device guarding the screwdriver, and the ball plate showing the code clue.
#pragma once
#include <string>
#include <vector>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room02/Room02Body.hpp"
#include "rooms/room02/Room02Stage.hpp"

class Room02RightWallView : public PlaceView {
 public:
  static constexpr int BUTTON_MAX = 8;  // the device's buttons, and the presses of one attempt

  Room02RightWallView();
  void viewMainPlaceCheck() override;

  void moveButtonSet(const std::string& name);
  void moveDeviceSet(const std::string& name);

  void viewCaseCloseCheck();
  void viewCaseOpenCheck();
  void viewButtonCloseCheck();
  void viewButtonOpenCheck();
  void viewDeviceCheck();

  void shelfOpenCheck(const std::string& name);
  void shelfCloseCheck();
  void caseInputViewCheck();
  void inputKeta4ClearCheck() override;
  void caseOpenCheck();
  void caseCloseCheck();
  void itemBallCheck();
  void itemCueCheck();
  void candy04GetCheck();
  void buttonDeviceBtnClick(rt::DisplayObject& button);
  void buttonDeviceLockCheck();
  void buttonDeviceOpenCheck();
  void buttonDeviceCloseCheck();
  void itemScrewdriverCheck();
  void deviceBallSetCheck();

  std::vector<int> input_button_array;  // this attempt's button numbers, in order

 private:
  Room02Body& body() const { return bodyAs<Room02Body>(); }
  Room02Stage& stage() const { return stageAs<Room02Stage>(); }
};
