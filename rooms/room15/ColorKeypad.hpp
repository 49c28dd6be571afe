// The frog's four-colour pad: each button steps through the colours the host allows; the input and the
// solved flag live in room 15's body, so a pad made again during the visit shows the last colours.
#pragma once
#include "rt/display.hpp"

class PlaceView;
class Room15Body;

class ColorKeypad : public rt::Clip {
 public:
  static constexpr int INPUT_MAX = 4;

  ColorKeypad();
  void startInputSet();
  void colorBtnClick(rt::Event& e);
  void okBtnClick(rt::Event& e);
  void closeBtnClick(rt::Event& e);
  void addEventColorBtnRemoveSet(rt::Event& e);
  void addEventInputRemoveSet(rt::Event& e);

  Room15Body* root_mc = nullptr;  // five parent steps up
  PlaceView* place_mc = nullptr;  // two parent steps up
  int color_max_number = 0;       // the highest colour; the host sets it before showing the pad
};
