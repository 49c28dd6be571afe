// The room stage: the overview, the zoom into a place and back, the "ending" frame, and the refreshers
// that draw every copy of a prop from the body's state. Each room derives from it with its places and props.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "rt/display.hpp"

class RoomBody;

class RoomStage : public rt::Clip {
 public:
  static constexpr int ZOOM_STEPS = 10;
  static const std::vector<int>& zoomInTable();
  static const std::vector<int>& zoomOutTable();

  /// `places`: the overview hotspots that open a place; `machineCandy`: the candy the machine gives.
  RoomStage(std::vector<std::string> places, int machineCandy);

  void startSystemStageSet();
  void addEventAllRemoveSet(rt::Event& e);
  void stageMainClickCheck(rt::Event& e);
  void stagePlaceMoveCheck(rt::DisplayObject* hotspot);
  void placeZoomBackBtnSet();
  void addEventBackBtnRemoveSet(rt::Event& e);
  void placeZoomOutBtnClick(rt::Event& e);
  void placeZoomInMoveCheck(rt::Event& e);
  void placeZoomOutMoveCheck(rt::Event& e);
  void placeZoomMoveSet();

  // Refreshers shared by every room.
  void viewItemVisibleCheck(rt::DisplayObject* clip, const std::string& item) const;
  void viewCandyVisibleCheck(rt::DisplayObject* clip) const;
  void viewCandyMachineCheck(rt::DisplayObject* machine) const;
  /// Runs every overview refresher on the overview's props.
  virtual void viewRoomAllCheck() = 0;

  /// Shows `label` on a prop clip, frame 1 for ""; a missing prop or label is reported, never fatal.
  static void viewFrameSet(rt::DisplayObject* clip, const std::string& label);
  /// The overview prop of that name (null when the art has none).
  rt::DisplayObject* overviewProp(const std::string& name) const;
  /// True while a zoom (in or out) runs.
  bool zoomRunning() const;
  bool zoomingIn() const;
  bool zoomingOut() const;

  RoomBody* root_mc = nullptr;
  int place_zoom_cnt = 0;
  int place_zoom_xpos = 0;
  int place_zoom_ypos = 0;
  std::vector<int> zoom_scale_array;
  std::vector<double> zoom_alpha_array;  // the alpha of each step, kept beside its scale
  std::vector<std::string> place_array;

 protected:
  /// Hint-step marks made when a place hotspot is pressed (room 1: the sofa).
  std::map<std::string, int> place_mark_obj;

 private:
  void zoomStepsSet(const std::vector<int>& scales, bool in);
  void zoomRetraceSet();
  void zoomTickSet();
  void zoomInFinishSet();
  void zoomOutFinishSet();
  bool isPlace(const std::string& name) const;
  rt::Clip* main_mc() const;
  rt::Clip* zoom_mc() const;
  void placeTapsHoldSet();
  void placeTapsReleaseSet();
  std::vector<std::string> places_;
  int machine_candy_;
  // The place's parts whose tap settings a running zoom changed, with the settings to give back.
  struct HeldPart {
    std::weak_ptr<rt::DisplayObject> part;
    bool mouseEnabled, mouseChildren;
  };
  std::vector<HeldPart> held_parts_;
};
