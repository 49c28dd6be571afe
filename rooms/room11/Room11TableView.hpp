// Room 11's table: the pot whose lifted lid takes the thermometer's first reading (the lid's spot is also
// its only close button), and the box, the vase candy and the shelf candy seen from it.
#pragma once
#include "rooms/engine/PlaceView.hpp"
#include "rooms/room11/Room11Stage.hpp"

class Room11TableView : public PlaceView {
 public:
  static constexpr int STEP_POT_OPEN = 4;
  static constexpr int STEP_POT_READING = 5;

  Room11TableView();
  void viewMainPlaceCheck() override;
  void potOpenCheck() { viewPotOpenCheck(); }
  void potCloseCheck();
  void viewPotOpenCheck();
  void viewPotCloseCheck();

  void thermometerHintBtnPress(rt::Event& e);
  void thermometerHintBtnOut(rt::Event& e);
  void addEventHintBtnRemoveSet(rt::Event& e);

 private:
  Room11Stage& stage() const { return stageAs<Room11Stage>(); }
};
