// Room 16's centre: the nesting dolls, taken apart one by one and measured with the ruler in hand.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room16/Room16Stage.hpp"

class Room16CenterView : public PlaceView {
 public:
  static constexpr int DOLLS_MAX = 4;

  Room16CenterView();
  void viewMainPlaceCheck() override;

  void moveDollsSet(const std::string& name);
  void viewDollsCheck();
  void dollsOpenCheck(const std::string& name);
  void dollsCloseCheck(const std::string& name);
  void dollsOutCheck(const std::string& name);

  void dollsHintBtnPress(rt::Event& e);
  void dollsHintBtnOut(rt::Event& e);
  void addEventHintBtnRemoveSet(rt::Event& e);

 private:
  Room16Stage& stage() const { return stageAs<Room16Stage>(); }
  void hintBtnArmSet(int count);
};
