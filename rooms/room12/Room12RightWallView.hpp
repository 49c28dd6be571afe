// Room 12's right wall: candy 5, the water that shows the paper's clue (close-up "water"), the picture
// frame whose four corners open it in the right order of six presses (close-up "frame", the tongs) and
// the keypad box holding the screwdriver (close-up "box").
#pragma once
#include <string>
#include <vector>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room12/Room12Body.hpp"
#include "rooms/room12/Room12Stage.hpp"

class Room12RightWallView : public PlaceView {
 public:
  static constexpr int CORNER_MAX = 4;

  Room12RightWallView();
  void viewMainPlaceCheck() override;

  void moveWaterSet(const std::string& name);
  void moveFrameSet(const std::string& name);
  void moveBoxSet(const std::string& name);

  void viewWaterCheck();
  void viewFrameCheck();
  void viewFrameAllCheck();
  void viewBoxCloseCheck();
  void viewBoxOpenCheck();

  void candy05GetCheck();
  void waterPaperCheck();
  void itemTongsCheck();
  void boxInputViewCheck();
  void boxOpenCheck();
  void boxCloseCheck();
  void itemScrewdriverCheck();
  void inputKeta4ClearCheck() override;

  void frameTipBtnPress(rt::Event& e);
  void frameTipBtnOut(rt::Event& e);
  void addEventTipBtnRemoveSet(rt::Event& e);

  std::vector<int> frame_input_array;  // the corners pressed since the close-up was opened or cleared
  bool frame_tip_flag = false;         // a corner is held

 private:
  Room12Body& body() const { return bodyAs<Room12Body>(); }
  Room12Stage& stage() const { return stageAs<Room12Stage>(); }
  void frameCornersArmSet(rt::Clip& frame);
  void frameStepSet(int frame) const;
  void frameSolvedSet();
};
