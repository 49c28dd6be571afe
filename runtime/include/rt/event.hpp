// Events, owned listeners and event sources: the one dispatch mechanism of display and non-display code.
#pragma once
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt {

class DisplayObject;

namespace ev {
inline constexpr const char* PRESS = "mouseDown";
inline constexpr const char* RELEASE = "mouseUp";
inline constexpr const char* TAP = "click";
inline constexpr const char* ROLL_OUT = "rollOut";
inline constexpr const char* RELEASE_OUTSIDE = "releaseOutside";
inline constexpr const char* MOVE = "mouseMove";
inline constexpr const char* ENTER_FRAME = "enterFrame";
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";
inline constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr const char* ACTIVATE = "activate";
inline constexpr const char* DEACTIVATE = "deactivate";
inline constexpr const char* KEY_DOWN = "keyDown";
}  // namespace ev

struct Event {
  explicit Event(std::string t, bool bubbles_ = false) : type(std::move(t)), bubbles(bubbles_) {}
  virtual ~Event() = default;
  std::string type;
  bool bubbles = false;
  DisplayObject* target = nullptr;
  DisplayObject* currentTarget = nullptr;
  double stageX = 0, stageY = 0;
  bool propagationStopped = false;
  void stopPropagation() { propagationStopped = true; }
};

/// Something that owns listeners. Its listeners die with it, so a destroyed owner is never called.
class Owner {
 public:
  Owner() = default;
  Owner(const Owner&) : life_(std::make_shared<char>(0)) {}
  Owner& operator=(const Owner&) { return *this; }
  virtual ~Owner() = default;
  std::weak_ptr<char> lifeToken() const { return life_; }

 private:
  std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

using Handler = std::function<void(Event&)>;

/// Identifies a handler for the "same (owner, handler) twice leaves one" rule.
struct HandlerKey {
  const void* owner = nullptr;
  std::string id;
  bool operator==(const HandlerKey& o) const { return owner == o.owner && id == o.id; }
  template <class T>
  static HandlerKey of(const T* owner, void (T::*fn)(Event&)) {
    HandlerKey k{owner, std::string(sizeof fn, '\0')};
    std::memcpy(k.id.data(), &fn, sizeof fn);
    return k;
  }
};

/// A set of typed listeners. Dispatch runs over a snapshot; a listener removed or whose owner died
/// during the dispatch is not called.
class EventSource {
 public:
  virtual ~EventSource() = default;
  /// Adds a listener; the same key for the same type again leaves one registration. Safe during a dispatch.
  void addListener(const std::string& type, const Owner* owner, HandlerKey key, Handler fn);
  template <class T>
  void addListener(const std::string& type, T* owner, void (T::*fn)(Event&)) {
    addListener(type, owner, HandlerKey::of(owner, fn), [owner, fn](Event& e) { (owner->*fn)(e); });
  }
  /// Safe during a dispatch.
  void removeListener(const std::string& type, const HandlerKey& key);
  template <class T>
  void removeListener(const std::string& type, T* owner, void (T::*fn)(Event&)) {
    removeListener(type, HandlerKey::of(owner, fn));
  }
  /// Removes every listener of one owner. Safe during a dispatch.
  void removeListenersOf(const void* owner);
  bool hasListener(const std::string& type) const;
  bool hasListener(const std::string& type, const HandlerKey& key) const;
  /// Calls the listeners of e.type on this source (no bubbling). Re-entrant.
  void dispatch(Event& e);
  /// Like dispatch, ending early when stillOk turns false after a listener (the object left the display).
  void dispatchWhile(Event& e, const std::function<bool()>& stillOk);

 private:
  struct Entry {
    std::string type;
    HandlerKey key;
    std::weak_ptr<char> life;
    std::shared_ptr<Handler> fn;  // null once removed
  };
  std::vector<Entry> entries_;
};

}  // namespace rt
