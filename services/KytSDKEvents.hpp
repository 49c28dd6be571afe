// The events the channel-services bridge raises on itself: a login result and a parsed payload.
#pragma once
#include <memory>
#include <string>

#include "rt/art.hpp"
#include "rt/event.hpp"
#include "services/KytRecords.hpp"

class KytSDKLoginEvent : public rt::Event {
 public:
  KytSDKLoginEvent(std::string type_, KytLoginResult result, bool bubbles_ = false,
                   bool cancelable_ = false)
      : rt::Event(std::move(type_), bubbles_), loginResult(std::move(result)), cancelable(cancelable_) {}
  std::unique_ptr<KytSDKLoginEvent> clone() const {
    return std::make_unique<KytSDKLoginEvent>(type, loginResult, bubbles, cancelable);
  }
  KytLoginResult loginResult;
  bool cancelable = false;
};

class KytSDKPayEvent : public rt::Event {
 public:
  KytSDKPayEvent(std::string type_, rt::Json payload, bool bubbles_ = false, bool cancelable_ = false)
      : rt::Event(std::move(type_), bubbles_), payObj(std::move(payload)), cancelable(cancelable_) {}
  std::unique_ptr<KytSDKPayEvent> clone() const {
    return std::make_unique<KytSDKPayEvent>(type, payObj, bubbles, cancelable);
  }
  rt::Json payObj;  // the parsed payload, always a JSON object
  bool cancelable = false;
};
