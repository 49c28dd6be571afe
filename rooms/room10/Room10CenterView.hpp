// Room 10's centre: the plant's place, the monitor whose four trees fall after five presses each (the
// code's digits), and the shelf locked by the nine-cell grid (the plant).
#pragma once
#include <array>
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room10/Room10Body.hpp"
#include "rooms/room10/Room10Stage.hpp"

class Room10CenterView : public PlaceView {
 public:
  static constexpr int CUT_MAX = 5;  // presses that fell one tree

  Room10CenterView();
  void viewMainPlaceCheck() override;

  void movePlantSet(const std::string& name);
  void moveMonitorSet(const std::string& name);
  void moveDeviceSet(const std::string& name);
  void moveShelfSet(const std::string& name);

  void viewMonitorPlantCheck();
  void viewMonitorCheck();
  void viewDeviceCheck();
  void viewDevicePosBtnCheck();
  void viewShelfCheck();

  void plantSetCheck();
  void devicePosBtnClick(rt::DisplayObject& btn);
  void deviceOkBtnClick();
  void shelfLockCheck();
  void itemPlantCheck();

  void monitorHintBtnPress(rt::Event& e);
  void monitorHintBtnOut(rt::Event& e);
  void addEventHintBtnRemoveSet(rt::Event& e);

  std::array<int, Room10Body::TREE_MAX> cut_cnt_array{};  // each standing tree's presses this visit

 private:
  Room10Body& body() const { return bodyAs<Room10Body>(); }
  Room10Stage& stage() const { return stageAs<Room10Stage>(); }
  void treeArmSet(rt::Clip& tree, int n);
};
