// The application object: life-cycle events on every call, and the back key's cancellable default.
#include <gtest/gtest.h>

#include "rt/app.hpp"

namespace {

// Listens on the one application object and leaves it clean for the next test.
struct AppListener : rt::Owner {
  // Types in order of arrival; comparing the whole list catches missing, extra and misplaced
  // events alike.
  std::vector<std::string> seen;
  // Read while the event is handled, so a test sets it before calling keyDown.
  bool prevent = false;
  int lastKey = 0;
  AppListener() {
    auto& app = rt::Application::instance();
    for (const char* type : {rt::ev::ACTIVATE, rt::ev::DEACTIVATE, rt::ev::KEY_DOWN})
      app.addListener(type, this, rt::HandlerKey{this, type}, [this](rt::Event& e) { onEvent(e); });
  }
  ~AppListener() override {
    // The handlers capture this, so they must go before the object does. Removing them first also
    // keeps the activate call below, which resets the shared application, from reaching a listener
    // half destroyed.
    rt::Application::instance().removeListenersOf(this);
    rt::Application::instance().activate();
  }
  void onEvent(rt::Event& e) {
    seen.push_back(e.type);
    // The cast gives null for activate and deactivate, which therefore leave lastKey alone.
    if (auto* key = dynamic_cast<rt::KeyEvent*>(&e)) {
      lastKey = key->keyCode;
      if (prevent) key->preventDefault();
    }
  }
};

TEST(Application, EveryLifeCycleCallDispatchesEvenWithoutAChange) {
  AppListener l;
  auto& app = rt::Application::instance();
  app.deactivate();
  EXPECT_FALSE(app.active());
  app.deactivate();
  app.activate();
  EXPECT_TRUE(app.active());
  app.activate();
  EXPECT_EQ(l.seen, (std::vector<std::string>{"deactivate", "deactivate", "activate", "activate"}));
}

TEST(Application, KeyDownReportsWhetherTheBackDefaultShouldHappen) {
  // keyDown answers true for BACK alone, and just when no listener prevented it; for key 65 the
  // answer is false either way.
  const struct {
    int code;
    bool prevent, expected;
  } cases[] = {
      {rt::KeyEvent::BACK, false, true},
      {rt::KeyEvent::BACK, true, false},
      {65, false, false},
      {65, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << (c.prevent ? " prevented" : ""));
    // A new listener for each case, so seen holds that one key press.
    AppListener l;
    l.prevent = c.prevent;
    EXPECT_EQ(rt::Application::instance().keyDown(c.code), c.expected);
    EXPECT_EQ(l.seen, std::vector<std::string>{"keyDown"});
    EXPECT_EQ(l.lastKey, c.code);
  }
  EXPECT_FALSE(rt::Application::instance().quitRequested());  // quitting is the caller's choice
}

}  // namespace
