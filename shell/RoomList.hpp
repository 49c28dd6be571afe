// The room list: two pages of nine rooms, each cleared, next or locked; an open room is entered.
#pragma once
#include <string>

#include "rt/display.hpp"

class MainContent;

class RoomList : public rt::Clip {
 public:
  static constexpr int LIST_MAX = 9;

  RoomList();
  void startRoomsSet();
  void menuListViewSet();
  void roomBtnClick(rt::Event& e);
  void menuListSlidePrevCheck(rt::Event& e);
  void menuListSlideNextCheck(rt::Event& e);
  void backBtnClick(rt::Event& e);
  void addEventAllRemoveSet(rt::Event& e);
  int checkerRoomNumber(int n) const;
  /// The slot number in an instance name "r<N>_btn", or 0.
  static int slotOf(const std::string& name);

  MainContent* root_mc = nullptr;
  int list_page_max = 2;

 private:
  void slotViewSet(int slot);
};
