// Room 15's right wall view.
#include "rooms/room15/Room15RightWallView.hpp"

#include "rooms/engine/RoomBody.hpp"

// Runs the right wall's close-ups of the canvas, the palette and the keypad box. A move switches
// the close-up before anything is drawn, because the view methods work on zoom_mc(); the palette
// has no state to draw. For the box, entering, closing and a cleared code redraw the closed view,
// while opening and taking the picture frame redraw the open one.
Room15RightWallView::Room15RightWallView() : PlaceView(Shape::CloseUps) {
  onMain("door_btn", &Room15RightWallView::doorOpenCheck);
  onMain("canvas_btn", &Room15RightWallView::moveCanvasSet);
  onMain("palette_btn", &Room15RightWallView::movePaletteSet);
  onMain("box_btn", &Room15RightWallView::moveBoxSet);
  // The same name inside the canvas close-up draws on it.
  onZoom("canvas_btn", &Room15RightWallView::canvasCrayonCheck);
  onZoom("box_input_btn", &Room15RightWallView::boxInputViewCheck);
  onZoom("box_open_btn", &Room15RightWallView::boxOpenCheck);
  onZoom("box_close_btn", &Room15RightWallView::boxCloseCheck);
  onZoom("frame_btn", &Room15RightWallView::itemFrameCheck);
}

void Room15RightWallView::viewMainPlaceCheck() { stage().viewBoxFrameCheck(part(main_mc(), "frame_mc")); }

void Room15RightWallView::moveCanvasSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewCanvasCheck();
}

void Room15RightWallView::movePaletteSet(const std::string& name) { systemZoomPlaceMoveSet(name); }

void Room15RightWallView::moveBoxSet(const std::string& name) {
  systemZoomPlaceMoveSet(name);
  viewBoxCloseCheck();
}

void Room15RightWallView::viewCanvasCheck() {
  // Depends on the crayon having been used, not merely held, so the drawing is there again at the
  // next entry.
  RoomStage::viewFrameSet(zoom_mc(), room().checkerUsedItem("crayon") ? "hint" : "");
}

void Room15RightWallView::viewBoxCloseCheck() {
  keypadBoxCloseSet(zoom_mc());
  // The closed view has a clip of its own for the picture frame, refreshed after the box itself.
  stage().viewBoxFrameCheck(part(zoom_mc(), "frame_mc"));
}

void Room15RightWallView::viewBoxOpenCheck() { keypadBoxOpenSet(zoom_mc(), "frame01", "frame"); }

// Silent with anything else in hand.
void Room15RightWallView::canvasCrayonCheck() {
  // The callback redraws the close-up alone and false is passed, as the overview draws no canvas.
  itemUseOnceSet("crayon", [this] { viewCanvasCheck(); }, false, "se_write", CANVAS_STEP);
}

void Room15RightWallView::boxInputViewCheck() { keypadInputViewSet(zoom_mc()); }

// Only the template's work: the closed view turns to "unlock"; no item retires and no step is marked.
void Room15RightWallView::inputKeta4ClearCheck() {
  viewBoxCloseCheck();
  soundPlaySet("se_unlock01");
}

void Room15RightWallView::boxOpenCheck() {
  viewBoxOpenCheck();
  soundPlaySet("se_open01");
}

void Room15RightWallView::boxCloseCheck() {
  viewBoxCloseCheck();
  soundPlaySet("se_open01");
}

void Room15RightWallView::itemFrameCheck() {
  // The box stays open for the redraw. The overview shows the picture frame too, and true is
  // passed here.
  itemPickSet("frame01", [this] { viewBoxOpenCheck(); }, true);
}
