// Room 9's left wall: the microphone stand (candy 1 once the microphone is set), the candy machine
// (candy 5) and the pose device, a cycler lock of three poses that holds the microphone.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room09/Room09Body.hpp"
#include "rooms/room09/Room09Stage.hpp"

class Room09LeftWallView : public PlaceView {
 public:
  static constexpr int POSE_MAX = 4;  // each pose runs 0 .. 4

  Room09LeftWallView();
  void viewMainPlaceCheck() override;

  void moveMicrophoneSet(const std::string& name);
  void moveMachineSet(const std::string& name);
  void moveDeviceSet(const std::string& name);

  void viewMicrophoneCheck();
  void viewDeviceCheck();
  void viewDeviceDisplayCheck();

  void microphoneSetCheck();
  void candy01GetCheck();
  void candy05GetCheck();
  void deviceChangeBtnClick(rt::DisplayObject& btn);
  void deviceOkBtnClick();
  void itemMicrophoneCheck();

 private:
  Room09Body& body() const { return bodyAs<Room09Body>(); }
  Room09Stage& stage() const { return stageAs<Room09Stage>(); }
};
