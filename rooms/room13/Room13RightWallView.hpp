// Room 13's right wall: candy 2 on the shelf and the slider device. Fitted with the part, the device's
// handle is dragged along its track: left of where the drag began it uncovers the left clue, right of it
// the right clue, each as wide as the handle stands away; let go, it springs back and both close.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/engine/TrackDrag.hpp"
#include "rooms/room13/Room13Stage.hpp"

class Room13RightWallView : public PlaceView {
 public:
  static constexpr int DRAG_START = 216;  // the handle's x at rest
  static constexpr int DRAG_WIDTH = 48;   // the track runs 425 - DRAG_WIDTH from its left end
  static constexpr int TRACK_LEFT = 28;
  static constexpr int TRACK_Y = 345;
  static constexpr int STEP_RIGHT_CLUE = 4;
  static constexpr int STEP_LEFT_CLUE = 5;

  Room13RightWallView();
  void viewMainPlaceCheck() override;

  void moveDeviceSet(const std::string& name);
  void viewDeviceCheck();

  void candy02GetCheck();
  void devicePartsCheck();
  void deviceDragStart(rt::Event& e);
  void deviceDragMove(rt::Event& e);
  void deviceDragEnd(rt::Event& e);
  void addEventDragBtnRemoveSet(rt::Event& e);

  bool device_drag_flag = false;  // a drag is under way
  int device_drag_start = 0;      // the handle's x when the drag began

 private:
  Room13Stage& stage() const { return stageAs<Room13Stage>(); }
  static DragTrack deviceTrack();
  rt::DisplayObject* handle() const { return part(zoom_mc(), "drag_btn"); }
  rt::DisplayObject* leftClue() const { return part(zoom_mc(), "hint1_mc"); }
  rt::DisplayObject* rightClue() const { return part(zoom_mc(), "hint2_mc"); }
};
