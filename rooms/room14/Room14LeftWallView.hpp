// Room 14's left wall: the hint device whose nine buttons each show a figure while held, the balloon the
// pin pricks (candy 2) and the weather lock of four marks with its OK button (the coin).
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room14/Room14Body.hpp"
#include "rooms/room14/Room14Stage.hpp"

class Room14LeftWallView : public PlaceView {
 public:
  static constexpr int WEATHER_MAX = 6;  // the values of a weather mark, 1 to 6
  static constexpr int HINT_MAX = 9;     // the hint device's buttons

  Room14LeftWallView();
  void viewMainPlaceCheck() override;

  void moveDeviceSet(const std::string& name);
  void moveBalloonSet(const std::string& name);
  void moveWeatherSet(const std::string& name);

  void viewDeviceCheck();
  void viewBalloonCheck();
  void viewBalloonAllCheck();
  void viewWeatherCheck();
  void viewWeatherMarkCheck();
  void viewWeatherAllCheck();

  void balloonPinCheck();
  void candy02GetCheck();
  void weatherMarkBtnClick(rt::DisplayObject& mark);
  void weatherOkBtnClick();
  void itemCoinCheck();

  void deviceHintBtnPress(rt::Event& e);
  void deviceHintBtnOut(rt::Event& e);
  void addEventHintBtnRemoveSet(rt::Event& e);

 private:
  Room14Body& body() const { return bodyAs<Room14Body>(); }
  Room14Stage& stage() const { return stageAs<Room14Stage>(); }
  rt::DisplayObject* hintPicture() const { return part(zoom_mc(), "hint_mc"); }
};
