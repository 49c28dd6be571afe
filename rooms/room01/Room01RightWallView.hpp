// Room 1's right wall: the darts (the dart), the picture frame read with the magnifier (the code), the
// rack with candy 1 and the rack case opened by the keypad (the coin), and the door.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room01/Room01Stage.hpp"

class Room01RightWallView : public PlaceView {
 public:
  Room01RightWallView();
  void viewMainPlaceCheck() override;

  void moveDartsSet(const std::string& name);
  void moveFrameSet(const std::string& name);
  void moveRackSet(const std::string& name);
  void moveDoorSet(const std::string& name);

  void viewFrameCheck();
  void viewRackCheck();
  void viewRackCaseCloseCheck();
  void viewRackCaseOpenCheck();

  void itemDartCheck();
  void caseInputViewCheck();
  void inputKeta4ClearCheck() override;
  void caseOpenCheck();
  void caseCloseCheck();
  void itemCoinCheck();
  void candy01GetCheck();

  void frameMagnifyBtnPress(rt::Event& e);
  void frameMagnifyBtnOut(rt::Event& e);
  void addEventMagnifyBtnRemoveSet(rt::Event& e);

 private:
  Room01Stage& stage() const { return stageAs<Room01Stage>(); }
};
