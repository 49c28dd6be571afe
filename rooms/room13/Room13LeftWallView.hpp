// Room 13's left wall: the part on the floor, the cabinet locked with key03 (the tablet), the display the
// tablet fits into with its strip selector, and the frog that hands over what the selected cell holds
// (the coin at one end of the strip, candy 1 at the other).
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room13/Room13Body.hpp"
#include "rooms/room13/Room13Stage.hpp"

class Room13LeftWallView : public PlaceView {
 public:
  static constexpr int STEP_CANDY_END = 10;  // pressed against the candy's end of the strip
  static constexpr int STEP_COIN_END = 12;   // pressed against the coin's end

  Room13LeftWallView();
  void viewMainPlaceCheck() override;
  void viewSofaPartsCheck();

  void moveCabinetSet(const std::string& name);
  void moveDisplaySet(const std::string& name);
  void moveFrogSet(const std::string& name);

  void viewCabinetCloseCheck();
  void viewCabinetOpenCheck();
  void viewDisplayCheck();
  void viewDisplayTabletCheck();
  void viewFrogCloseCheck();
  void viewFrogOpenCheck();

  void itemPartsCheck();
  void cabinetOpenCheck();
  void cabinetCloseCheck();
  void itemTabletCheck();
  void displayTabletCheck();
  void displayItemMoveCheck(rt::DisplayObject& btn);
  void frogSwitchCheck();
  void itemCoinCheck();
  void candy01GetCheck();

 private:
  Room13Body& body() const { return bodyAs<Room13Body>(); }
  Room13Stage& stage() const { return stageAs<Room13Stage>(); }
  /// The selected cell's text.
  const std::string& frogCell() const;
  /// The frog has handed over what stood in the selected cell: the cell holds an empty tray from now on.
  void frogTraySet();
};
