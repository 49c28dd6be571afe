// Room 8's left wall: the candy machine (candy 4), the device the casino coin opens (the dice) and the
// frog the dice opens, whose L and R presses give the coin.
#pragma once
#include <string>
#include <vector>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room08/Room08Body.hpp"
#include "rooms/room08/Room08Stage.hpp"

class Room08LeftWallView : public PlaceView {
 public:
  static constexpr size_t FROG_MAX = 6;  // the frog judges the last six presses

  Room08LeftWallView();
  void viewMainPlaceCheck() override;

  void moveMachineSet(const std::string& name);
  void moveDeviceSet(const std::string& name);
  void moveFrogSet(const std::string& name);

  void viewCandyMachineCheck();
  void viewDeviceCheck();
  void viewFrogCheck();

  void candy04GetCheck();
  void deviceLockCheck();
  void deviceCoinCheck();
  void itemDiceCheck();
  void frogDiceCheck();
  void itemCoinCheck();

  void frogBtnPress(rt::Event& e);
  void frogBtnOut(rt::Event& e);
  void addEventFrogBtnRemoveSet(rt::Event& e);

  std::vector<std::string> frog_input_array;  // this visit's presses, oldest first, at most FROG_MAX
  bool frog_input_flag = false;               // a press has begun and not yet been judged

 private:
  Room08Body& body() const { return bodyAs<Room08Body>(); }
  Room08Stage& stage() const { return stageAs<Room08Stage>(); }
};
