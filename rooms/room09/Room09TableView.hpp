// Room 9's table: its whole picture is the keypad box that holds the record, with the sunglasses, candy 2
// and, behind, the turntable on the right wall.
#pragma once
#include "rooms/engine/PlaceView.hpp"
#include "rooms/room09/Room09Stage.hpp"

class Room09TableView : public PlaceView {
 public:
  Room09TableView();
  void viewMainPlaceCheck() override;

  void viewBoxCheck();
  void viewBoxCloseCheck();
  void viewBoxOpenCheck();

  void boxInputViewCheck();
  void inputKeta4ClearCheck() override;
  void boxOpenCheck();
  void boxCloseCheck();
  void itemRecordCheck();
  void itemSunglassCheck();
  void candy02GetCheck();

 private:
  Room09Stage& stage() const { return stageAs<Room09Stage>(); }
  bool boxOpen() const;
};
