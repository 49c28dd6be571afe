// Room 7's right wall: the frog lock of four arrow dials (candy 5) and the bookshelf whose gap takes the
// book and frees the part.
#pragma once
#include <string>

#include "rooms/engine/DialCycler.hpp"
#include "rooms/engine/PlaceView.hpp"
#include "rooms/room07/Room07Body.hpp"
#include "rooms/room07/Room07Stage.hpp"

class Room07RightWallView : public PlaceView {
 public:
  static constexpr int MOVE_MAX = 4;  // each arrow dial has positions 1..4

  Room07RightWallView();
  void viewMainPlaceCheck() override;

  void moveFrogSet(const std::string& name);
  void moveBookshelfSet(const std::string& name);

  void viewFrogCheck();
  void viewBookshelfCheck();

  void frogArwBtnClick(rt::DisplayObject& btn);
  void frogOkBtnClick(rt::Event& e);
  void addEventOkBtnRemoveSet(rt::Event& e);
  void candy05GetCheck();
  void bookshelfBookCheck();
  void itemPartsCheck();

 private:
  Room07Body& body() const { return bodyAs<Room07Body>(); }
  Room07Stage& stage() const { return stageAs<Room07Stage>(); }
  DialCyclerLooks dial_looks_;  // tap areas a1_btn .. a4_btn turn dials a1_mc .. a4_mc, "g" / "a" + value
};
