// Extension contexts: made by the installed provider; status callbacks wait for the stage's next frame.
#include <gtest/gtest.h>

#include "rt/ext.hpp"
#include "rt/stage.hpp"

namespace {

// Checks when a status callback reaches its context and how contexts are created. EchoContext
// records each callback and answers a call with the call's own name. While a stage exists,
// deliverStatus queues until the next tick; with no stage, or through deliverStatusNow, the
// handler runs at once.
struct EchoContext : rt::ExtensionContext {
  std::vector<std::string> heard;  // "code/level" in delivery order
  EchoContext() {
    setStatusHandler([this](const std::string& code, const std::string& level) {
      heard.push_back(code + "/" + level);
    });
  }
  rt::Json call(const std::string& name, const std::vector<rt::Json>& args) override { return name; }
};

TEST(ExtensionStatus, QueuedCallbacksWaitForTheNextFrameAndKeepTheirOrder) {
  rt::ArtLibrary lib;
  rt::Stage stage(lib);
  EchoContext ctx;
  ctx.deliverStatus("OnInitSuc", "{}");
  ctx.deliverStatus("OnLoginSuc", "{\"id\":1}");
  EXPECT_TRUE(ctx.heard.empty());
  stage.tick();
  EXPECT_EQ(ctx.heard, (std::vector<std::string>{"OnInitSuc/{}", "OnLoginSuc/{\"id\":1}"}));
  stage.tick();
  EXPECT_EQ(ctx.heard.size(), 2u);  // delivered once only
}

TEST(ExtensionStatus, DeliverNowAndNoStageDeliverAtOnce) {
  EchoContext ctx;
  ctx.deliverStatus("a", "1");  // no stage: nothing would ever run the queue
  EXPECT_EQ(ctx.heard, std::vector<std::string>{"a/1"});
  rt::ArtLibrary lib;
  rt::Stage stage(lib);
  ctx.deliverStatusNow("b", "2");
  EXPECT_EQ(ctx.heard, (std::vector<std::string>{"a/1", "b/2"}));
}

TEST(ExtensionStatus, CallbackQueuedForAContextThatDiedIsDropped) {
  rt::ArtLibrary lib;
  rt::Stage stage(lib);
  // Lives outside the inner block, so it can still be read after the context is gone.
  int calls = 0;
  {
    EchoContext ctx;
    // Replaces the handler set by the constructor, so a late delivery would raise calls.
    ctx.setStatusHandler([&](const std::string&, const std::string&) { ++calls; });
    ctx.deliverStatus("OnPlayVideoSuc", "{}");
  }
  stage.tick();
  EXPECT_EQ(calls, 0);
}

TEST(ExtensionProvider, CreatesThroughTheInstalledProviderOrAnswersNull) {
  // The provider is shared by the whole program, so the test clears it first to see the answer
  // when none is installed.
  rt::installExtensionProvider(nullptr);
  EXPECT_EQ(rt::createExtensionContext("ext.id", ""), nullptr);

  std::string askedId, askedType;
  // Captures the two local strings by reference, which is why the provider is removed again before
  // the test returns.
  rt::installExtensionProvider([&](const std::string& id, const std::string& type) {
    askedId = id, askedType = type;
    return id == "ext.id" ? std::make_shared<EchoContext>() : nullptr;
  });
  auto ctx = rt::createExtensionContext("ext.id", "main");
  ASSERT_NE(ctx, nullptr);
  EXPECT_EQ(ctx->call("kyt_init", {}), "kyt_init");
  EXPECT_EQ(askedId + "|" + askedType, "ext.id|main");
  // Here a provider is installed but declines the id, and the caller gets null just as it does
  // without one.
  EXPECT_EQ(rt::createExtensionContext("other", ""), nullptr);
  rt::installExtensionProvider(nullptr);
}

}  // namespace
