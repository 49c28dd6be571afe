// Removal during scripts and dispatch, leave-display order, deferred destruction, owned listeners.
#include <vector>

#include "fixture.hpp"

namespace {

// Exercises what happens when display objects or listeners go away while scripts or events are
// still running. The display tests build a World, whose construction already runs the frame-1
// scripts, and those write to the shared g_log; SetUp clears it so entries do not leak between
// tests. The pure listener tests use a bare EventSource with no stage.
std::vector<std::string> g_log;

// Removes itself (or its parent) from its frame-1 script, then keeps touching its own state.
struct SelfRemover : rt::Clip {
  // The victim is picked when the script runs, not here: the registry builds the object without
  // arguments, so its name is not known yet.
  SelfRemover() {
    addFrameScript(1, [this] {
      rt::DisplayObject* victim = name() == "parentkiller" ? static_cast<rt::DisplayObject*>(parent()) : this;
      victim->removeFromParent();
      setX(5);  // still safe: destroyed only when the phase ends
      stop();
      g_log.push_back("finished " + name() + (onDisplay() ? " on" : " off"));
    });
  }
};

struct Listener : rt::Owner {
  int calls = 0;
  void on(rt::Event&) { ++calls; }
};

struct RemovalTest : ::testing::Test {
  void SetUp() override {
    g_log.clear();
    rt::ClassRegistry::instance().add("SelfRemover", [] { return std::make_shared<SelfRemover>(); });
    lib.sym("Leaf").shape(fx::box(10, 10), 1, 1);
    lib.sym("Remover").cls("SelfRemover").frames(2).shape(fx::box(10, 10), 1, 2);
    lib.sym("Box").frames(1).child("inner", "Leaf", 1, 1);
    lib.sym("Root").frames(1).child("box", "Box", 1, 1);
  }
  fx::Lib lib;
};

TEST_F(RemovalTest, FrameScriptRemovingItsClipOrAncestorFinishesSafely) {
  lib.sym("Nest").frames(1).child("parentkiller", "Remover", 1, 1);
  lib.sym("Root2").frames(1).child("selfkiller", "Remover", 1, 1).child("nest", "Nest", 1, 1);
  fx::World w(lib.lib, "Root2");
  // Both entries say "off" because removal takes the clip off display at once, even though the
  // object lives on and its script runs to the end.
  std::vector<std::string> want{"finished selfkiller off", "finished parentkiller off"};
  EXPECT_EQ(g_log, want);
  EXPECT_EQ(w.root().child("selfkiller"), nullptr);
  EXPECT_EQ(w.root().child("nest"), nullptr);
  w.stage.tick();  // destruction happened at the phase end; nothing dangles
}

TEST_F(RemovalTest, LeaveDisplayRunsChildrenFirstAndDestructionWaitsForPhaseEnd) {
  fx::World w(lib.lib);
  auto* box = w.root().require<rt::Container>("box");
  auto* inner = box->require("inner");
  Listener owner;
  // A weak pointer watches the box without keeping it alive, so it shows when the last owner lets
  // go.
  std::weak_ptr<rt::DisplayObject> weakBox = box->weak_from_this();
  auto logLeave = [&](rt::DisplayObject* o) {
    // The handler keeps a raw pointer to the object, which works because the object still exists
    // when its leave event is raised.
    o->addListener(rt::ev::REMOVED_FROM_STAGE, &owner, {&owner, o->name()}, [o](rt::Event&) {
      g_log.push_back("left " + o->name() + (o->onDisplay() ? " on" : " off"));
    });
  };
  logLeave(box);
  logLeave(inner);
  w.stage.guarded([&] {
    box->removeFromParent();
    EXPECT_FALSE(weakBox.expired()) << "destroyed later, when the phase ends";
  });
  std::vector<std::string> want{"left inner off", "left box off"};
  EXPECT_EQ(g_log, want);
  w.stage.collect();
  EXPECT_TRUE(weakBox.expired());
}

TEST_F(RemovalTest, SameListenerTwiceRunsOnceAndDeadOwnersAreNotCalled) {
  rt::EventSource src;
  Listener a;
  src.addListener("ping", &a, &Listener::on);
  // The same owner with the same method counts as one registration, so the second call adds
  // nothing.
  src.addListener("ping", &a, &Listener::on);
  int dead = 0;
  {
    Listener gone;
    // The block ends this owner's life before the dispatch. The count lives outside it, so it can
    // still be read afterwards.
    src.addListener("ping", &gone, {&gone, "x"}, [&](rt::Event&) { ++dead; });
  }
  rt::Event e("ping");
  src.dispatch(e);
  EXPECT_EQ(a.calls, 1);
  EXPECT_EQ(dead, 0);
}

TEST_F(RemovalTest, NewOwnerAtADeadOwnersAddressRegistersAfresh) {
  rt::EventSource src;
  // Raw storage forces both listeners to the same address. If owners were told apart by address
  // alone, the second would pass for a duplicate of the dead first and get no call.
  alignas(Listener) unsigned char room[sizeof(Listener)];
  auto* first = new (room) Listener;
  src.addListener("ping", first, &Listener::on);
  first->~Listener();
  auto* second = new (room) Listener;
  src.addListener("ping", second, &Listener::on);
  rt::Event e("ping");
  src.dispatch(e);
  EXPECT_EQ(second->calls, 1);
  second->~Listener();
}

TEST_F(RemovalTest, ListenerRemovedDuringDispatchIsNotCalledAndNestedDispatchIsImmediate) {
  rt::EventSource src;
  Listener a, b;
  std::vector<std::string> order;
  src.addListener("ping", &a, {&a, "first"}, [&](rt::Event&) {
    order.push_back("first");
    // Lambdas cannot be compared, so a listener is removed by the owner and text it was registered
    // with.
    src.removeListener("ping", {&b, "second"});
    rt::Event inner("pong");
    src.dispatch(inner);
    order.push_back("first done");
  });
  src.addListener("ping", &b, {&b, "second"}, [&](rt::Event&) { order.push_back("second"); });
  src.addListener("pong", &a, {&a, "pong"}, [&](rt::Event&) { order.push_back("pong"); });
  rt::Event e("ping");
  src.dispatch(e);
  // "pong" falls between the two "first" entries because the nested dispatch finishes before the
  // outer listener goes on.
  std::vector<std::string> want{"first", "pong", "first done"};
  EXPECT_EQ(order, want);
}

TEST_F(RemovalTest, TargetRemovedByAListenerGetsNoFurtherListeners) {
  fx::World w(lib.lib);
  auto* box = w.root().require<rt::Container>("box");
  Listener o1, o2;
  int later = 0;
  box->addListener("poke", &o1, {&o1, "a"}, [&](rt::Event&) { box->removeFromParent(); });
  box->addListener("poke", &o2, {&o2, "b"}, [&](rt::Event&) { ++later; });
  // The guard delays destruction, so the raw box pointer stays valid while its own dispatch
  // finishes.
  w.stage.guarded([&] {
    rt::Event e("poke");
    box->dispatchEvent(e);
  });
  EXPECT_EQ(later, 0);
}

}  // namespace
