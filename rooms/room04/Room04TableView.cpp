// Room 4's table view.
#include "rooms/room04/Room04TableView.hpp"

Room04TableView::Room04TableView() : PlaceView(Shape::SinglePicture) {
  onMain("wire_cut_btn", [this](rt::DisplayObject&) { jarWireCutCheck(); });
  onMain("candy1_btn", [this](rt::DisplayObject&) { candy01GetCheck(); });
  onMain("candy2_btn", [this](rt::DisplayObject&) { candy02GetCheck(); });
}

// The jar's frame first: the machine and candy drawn next are those of the jar's new frame.
void Room04TableView::viewMainPlaceCheck() {
  rt::Clip* pic = main_mc();
  stage().viewJarCheck(pic);
  stage().viewCandyMachineCheck(part(pic, "machine_mc"));
  stage().viewCandyVisibleCheck(part(pic, "candy2_mc"));
}

void Room04TableView::viewMainPlaceAllCheck() {
  viewMainPlaceCheck();
  stage().viewRoomAllCheck();
}

void Room04TableView::jarWireCutCheck() {
  itemUseOnceSet("wire_cutter", [this] { viewMainPlaceCheck(); }, true, "se_object01");
}

void Room04TableView::candy01GetCheck() {
  candyPickSet(1, [this] { viewMainPlaceCheck(); }, true);
}

void Room04TableView::candy02GetCheck() {
  candyPickSet(2, [this] { viewMainPlaceCheck(); }, true);
}
