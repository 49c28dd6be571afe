// The room list.
#include "shell/RoomList.hpp"

#include <cstdlib>

#include "shell/MainContent.hpp"
#include "shell/listen.hpp"
#include "shell/owner.hpp"

// Shows one page of room slots and starts the room that is tapped. The page, the progress and the
// chosen room all live in the main content, so the list redraws from them and a page turn only
// changes list_page_num before redrawing. Nothing is wired when the main content is not the direct
// parent, since the other methods use root_mc without a null test.
RoomList::RoomList() {
  addFrameScript(1, [this] {
    root_mc = ownerUp<MainContent>(this, 1);
    if (!root_mc) return;
    list_page_max = 2;
    startRoomsSet();
    stop();
  });
}

void RoomList::startRoomsSet() {
  require("back_btn")->addListener(rt::ev::TAP, this, &RoomList::backBtnClick);
  require("prev_mc")->addListener(rt::ev::TAP, this, &RoomList::menuListSlidePrevCheck);
  require("next_mc")->addListener(rt::ev::TAP, this, &RoomList::menuListSlideNextCheck);
  addListener(rt::ev::REMOVED_FROM_STAGE, this, &RoomList::addEventAllRemoveSet);
  menuListViewSet();
}

void RoomList::addEventAllRemoveSet(rt::Event&) {
  if (auto* b = child("back_btn")) b->removeListener(rt::ev::TAP, this, &RoomList::backBtnClick);
  if (auto* b = child("prev_mc")) b->removeListener(rt::ev::TAP, this, &RoomList::menuListSlidePrevCheck);
  if (auto* b = child("next_mc")) b->removeListener(rt::ev::TAP, this, &RoomList::menuListSlideNextCheck);
  removeListener(rt::ev::REMOVED_FROM_STAGE, this, &RoomList::addEventAllRemoveSet);
}

// Slot 3 on page 2 is room (2 - 1) * 9 + 3 = 12.
int RoomList::checkerRoomNumber(int n) const { return (root_mc->list_page_num - 1) * LIST_MAX + n; }

int RoomList::slotOf(const std::string& name) {
  if (name.size() < 6 || name[0] != 'r' || name.substr(name.size() - 4) != "_btn") return 0;
  // For "r3_btn" the part between "r" and "_btn" is "3". Text without leading digits reads as 0,
  // and "r12_btn" is out of range, so both return 0.
  int n = std::atoi(name.substr(1, name.size() - 5).c_str());
  return n >= 1 && n <= LIST_MAX ? n : 0;
}

void RoomList::menuListViewSet() {
  // A page outside 1..list_page_max would show rooms that do not exist.
  if (root_mc->list_page_num < 1 || root_mc->list_page_num > list_page_max) root_mc->list_page_num = 1;
  for (int n = 1; n <= LIST_MAX; ++n) slotViewSet(n);
  require("prev_mc")->setVisible(root_mc->list_page_num > 1);
  require("next_mc")->setVisible(root_mc->list_page_num < list_page_max);
}

void RoomList::slotViewSet(int n) {
  auto* box = require<rt::Clip>("r" + std::to_string(n) + "_btn");
  int r = checkerRoomNumber(n), c = root_mc->complete_number;
  // With 4 rooms complete, rooms 1 to 4 show "clear", room 5 shows "now" and later ones stay on
  // frame 1.
  bool open = r <= c + 1;
  if (open) box->gotoAndStop(r == c + 1 ? "now" : "clear");
  else box->gotoAndStop(1);
  auto* room = box->require<rt::Clip>("room_btn");
  room->setHandCursor(open);
  room->require<rt::Clip>("image_mc")->gotoAndStop(r);
  room->setMouseChildren(false);
  tapUntilRemoved(room, this, &RoomList::roomBtnClick);  // every redraw wires it again: never twice
}

void RoomList::roomBtnClick(rt::Event& e) {
  rt::DisplayObject* btn = e.currentTarget;
  // The listener sits on room_btn, so the slot number comes from the name of the box around it.
  int n = btn && btn->parent() ? slotOf(btn->parent()->name()) : 0;
  if (n == 0) return;
  int r = checkerRoomNumber(n);
  // Locked rooms are wired as well, so a tap on one answers with the lock sound instead of
  // nothing.
  if (r > root_mc->complete_number + 1) {
    root_mc->soundPlaySet("se_lock01");
    return;
  }
  // Has to be set before the transition starts, because room entry reads it when the scene-out
  // ends.
  root_mc->play_room_number = r;
  root_mc->gotoAndStop("out_rooms");
  root_mc->soundPlaySet("se_btn_click01");
}

void RoomList::menuListSlideNextCheck(rt::Event&) {
  root_mc->list_page_num = root_mc->list_page_num % list_page_max + 1;
  menuListViewSet();
  root_mc->soundPlaySet("se_door_open");
}

void RoomList::menuListSlidePrevCheck(rt::Event&) {
  // With two pages, page 1 gives (1 + 2 - 2) % 2 + 1 = 2; adding list_page_max keeps the operand
  // from going negative.
  root_mc->list_page_num = (root_mc->list_page_num + list_page_max - 2) % list_page_max + 1;
  menuListViewSet();
  root_mc->soundPlaySet("se_door_open");
}

void RoomList::backBtnClick(rt::Event&) {
  root_mc->gotoAndStop("title");
  root_mc->soundPlaySet("se_door_close");
}
