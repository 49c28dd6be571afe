// The title screen: offers the next room with its picture, the room list and the how-to panel.
#pragma once
#include "rt/display.hpp"

class MainContent;

class TitleScreen : public rt::Clip {
 public:
  TitleScreen();
  void startTitleSet();
  void startTitleAppSet();
  void playBtnClick(rt::Event& e);
  void roomsBtnClick(rt::Event& e);
  void howtoBtnClick(rt::Event& e);
  void addEventAllRemoveSet(rt::Event& e);

  MainContent* root_mc = nullptr;
};
