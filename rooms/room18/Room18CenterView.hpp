// Room 18's centre: the window opened by six left-right presses (the bouquet behind it), the curtain
// device that takes the box and frees the coin, and the book that is the room's keypad box.
#pragma once
#include <string>
#include <vector>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room18/Room18Stage.hpp"

class Room18Body;

class Room18CenterView : public PlaceView {
 public:
  static constexpr int DEVICE_MAX = 8;

  Room18CenterView();
  void viewMainPlaceCheck() override;

  void moveWindowSet(const std::string& name);
  void moveDeviceSet(const std::string& name);
  void moveBookSet(const std::string& name);
  void viewWindowCheck();
  void viewDeviceCheck();
  void viewBookCloseCheck();
  void viewBookOpenCheck();

  void windowLockCheck();
  void windowArwBtnClick(const std::string& name);
  void itemBouquetCheck();
  void deviceBoxCheck();
  void deviceBoxLockCheck();
  void deviceCurtainBtnClick(const std::string& name);
  void deviceOkBtnClick();
  void itemCoinCheck();
  void bookInputViewCheck();
  void bookOpenCheck();
  void bookCloseCheck();
  void candy04GetCheck();
  void inputKeta4ClearCheck() override;

  std::vector<std::string> window_input_array;  // the presses of this visit to the window

 private:
  Room18Stage& stage() const { return stageAs<Room18Stage>(); }
  Room18Body& body() const { return bodyAs<Room18Body>(); }
  void windowCountSet();
  static void wholeButtonSet(rt::DisplayObject* btn);
};
