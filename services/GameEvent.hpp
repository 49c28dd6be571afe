// The game's own event: a type text and one value of any kind, sent over the GameDispatcher bus.
#pragma once
#include <memory>
#include <string>

#include "rt/art.hpp"
#include "rt/event.hpp"

class GameEvent : public rt::Event {
 public:
  static constexpr const char* VIDEO_RESULT = "video_result";
  static constexpr const char* FLUSH_TIPS_NUM = "flush_tips_num";

  explicit GameEvent(std::string type_, rt::Json value_ = nullptr, bool bubbles_ = false,
                     bool cancelable_ = false)
      : rt::Event(std::move(type_), bubbles_), value(std::move(value_)), cancelable(cancelable_) {}

  std::unique_ptr<GameEvent> clone() const {
    return std::make_unique<GameEvent>(type, value, bubbles, cancelable);
  }

  rt::Json value;  // null when the event carries none
  bool cancelable = false;
};
