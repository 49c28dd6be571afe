// Room 15's table: candy 4, the magazine with candy 5 under it, and the case that the key opens (the
// coin).
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room15/Room15Stage.hpp"

class Room15TableView : public PlaceView {
 public:
  Room15TableView();
  void viewMainPlaceCheck() override;

  void moveMagazineSet(const std::string& name);
  void moveCaseSet(const std::string& name);

  void viewMagazineOpenCheck();
  void viewMagazineCloseCheck();
  void viewCaseOpenCheck();
  void viewCaseCloseCheck();

  void candy04GetCheck();
  void magazineOpenCheck();
  void magazineCloseCheck();
  void candy05GetCheck();
  void caseOpenCheck();
  void caseCloseCheck();
  void itemCoinCheck();

 private:
  Room15Stage& stage() const { return stageAs<Room15Stage>(); }
};
