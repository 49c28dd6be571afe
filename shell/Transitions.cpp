// The data screen and the scene transitions. Each stops before calling back, since the callback
// usually takes it off the display.
#include "shell/Transitions.hpp"

#include "shell/MainContent.hpp"
#include "shell/owner.hpp"

DataScreen::DataScreen() {
  addFrameScript(1, [this] { root_mc = ownerUp<MainContent>(this, 1); });
  addFrameScript(LAST_FRAME, [this] {
    stop();
    goTitleCheck();
  });
}

void DataScreen::goTitleCheck() {
  if (root_mc) root_mc->gotoAndStop("in_title");
}

SceneInTransition::SceneInTransition() {
  addFrameScript(LAST_FRAME, [this] {
    stop();
    if (auto* main = ownerUp<MainContent>(this, 1)) main->sceneInFinishCheck();
  });
}

SceneOutTransition::SceneOutTransition() {
  addFrameScript(LAST_FRAME, [this] {
    stop();
    if (auto* main = ownerUp<MainContent>(this, 1)) main->sceneOutFinishCheck();
  });
}

RoomChangeTransition::RoomChangeTransition() {
  addFrameScript(LAST_FRAME, [this] {
    stop();
    if (auto* main = ownerUp<MainContent>(this, 1)) main->sceneRoomChangeFinishCheck();
  });
}
