// Room 11's left wall: candy 5, the bookshelf with the thermometer, the frog that trades the pumpkin for
// the coin, the shelf's keypad box (the pumpkin, candy 4 beside it) and the pan over "parts03", whose
// lifted lid takes the thermometer's second reading.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room11/Room11Stage.hpp"

class Room11LeftWallView : public PlaceView {
 public:
  static constexpr int STEP_PAN_READING = 7;
  static constexpr int STEP_FROG = 9;

  Room11LeftWallView();
  void viewMainPlaceCheck() override;

  void moveBookshelfSet(const std::string& name);
  void moveFrogSet(const std::string& name);
  void moveShelfSet(const std::string& name);
  void movePanSet(const std::string& name);

  void viewBookshelfCheck();
  void viewFrogCheck();
  void viewFrogAllCheck();
  void viewShelfCheck();
  void viewShelfAllCheck();
  void viewPanOpenCheck();
  void viewPanTurnCheck();
  void viewPanCloseCheck();

  void candy05GetCheck();
  void itemThermometerCheck();
  void frogPumpkinCheck();
  void itemCoinCheck();
  void boxInputViewCheck();
  void inputKeta4ClearCheck() override;
  void itemPumpkinCheck();
  void candy04GetCheck();
  void panOpenCheck() { viewPanOpenCheck(); }
  void panTurnCheck() { viewPanTurnCheck(); }
  void panCloseCheck() { viewPanCloseCheck(); }
  void itemPartsCheck();

  void thermometerHintBtnPress(rt::Event& e);
  void thermometerHintBtnOut(rt::Event& e);
  void addEventHintBtnRemoveSet(rt::Event& e);

 private:
  Room11Stage& stage() const { return stageAs<Room11Stage>(); }
};
