// The out-of-tips panel. The reward itself comes later, with the video outcome, through the root.
#include "services/Shop.hpp"

#include "services/KytSDKInterface.hpp"
#include "services/SDKManager.hpp"

Shop::Shop() {
  addFrameScript(1, [this] {
    stop();
    require<rt::DisplayObject>("close")->addListener(rt::ev::TAP, this, &Shop::closeClick);
    auto* freeBtn = require<rt::DisplayObject>("free");
    freeBtn->addListener(rt::ev::TAP, this, &Shop::freeClick);
    freeBtn->setVisible(kytFlagIsTrue(SDKManager::getInstance()->kyt_getVideoFlag()));
    require<rt::DisplayObject>("shop_home")->setVisible(false);
  });
}

void Shop::freeClick(rt::Event&) {
  SDKManager::getInstance()->kyt_showVideo();
  removeFromParent();
}

void Shop::closeClick(rt::Event&) { removeFromParent(); }
