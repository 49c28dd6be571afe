// The option menu: closed it is an open button; open it holds the sound switch and the way back to the
// title, which from any screen but the title abandons that screen, its music and its animations.
#pragma once
#include <string>

#include "rt/display.hpp"

class MainContent;

class OptionMenu : public rt::Clip {
 public:
  static constexpr int APP_SLOTS = 8;

  OptionMenu();
  void startOptionCloseSet();
  void startOptionOpenSet();
  void optionOpenBtnClick(rt::Event& e);
  void optionCloseBtnClick(rt::Event& e);
  void optionTitleBtnClick(rt::Event& e);
  void bbsBtnClick(rt::Event& e);
  void optionPanelRemoveSet(rt::Event& e);
  void movieClipAllStopSet();
  void soundPlaySet(const std::string& name);

  MainContent* root_mc = nullptr;
};
