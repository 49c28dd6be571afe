// Room 15's right wall: the door (its main picture), the canvas the crayon draws on (half the box's
// code), the palette (the frog's colours) and the keypad box with the picture frame.
#pragma once
#include <string>

#include "rooms/engine/PlaceView.hpp"
#include "rooms/room15/Room15Stage.hpp"

class Room15RightWallView : public PlaceView {
 public:
  static constexpr int CANVAS_STEP = 4;  // drawing on the canvas

  Room15RightWallView();
  void viewMainPlaceCheck() override;

  void moveCanvasSet(const std::string& name);
  void movePaletteSet(const std::string& name);
  void moveBoxSet(const std::string& name);

  void viewCanvasCheck();
  void viewBoxCloseCheck();
  void viewBoxOpenCheck();

  void canvasCrayonCheck();
  void boxInputViewCheck();
  void inputKeta4ClearCheck() override;
  void boxOpenCheck();
  void boxCloseCheck();
  void itemFrameCheck();

 private:
  Room15Stage& stage() const { return stageAs<Room15Stage>(); }
};
