// Owned listeners and snapshot dispatch.
#include <algorithm>

#include "rt/event.hpp"

namespace rt {

namespace {
// Listeners without an owner live as long as their source.
const std::shared_ptr<char>& forever() {
  // The static pointer is held until the program ends, so weak links to this token do not expire
  // while it runs.
  static auto token = std::make_shared<char>(0);
  return token;
}
}  // namespace

// A listener with the same type and key as a living one is dropped, and the first handler stays.
// Only a weak link to the owner is stored, so listening does not keep the owner alive.
void EventSource::addListener(const std::string& type, const Owner* owner, HandlerKey key, Handler fn) {
  // A dead owner's entry is no duplicate: a new owner may live at the same address.
  std::erase_if(entries_, [](const Entry& e) { return e.life.expired(); });
  for (auto& e : entries_)
    if (e.fn && e.type == type && e.key == key) return;
  entries_.push_back({type, std::move(key), owner ? owner->lifeToken() : std::weak_ptr<char>(forever()),
                      std::make_shared<Handler>(std::move(fn))});
}

void EventSource::removeListener(const std::string& type, const HandlerKey& key) {
  // Dropping the handler here also makes the weak link in a running dispatch expire, so a listener
  // removed by an earlier one is not called any more.
  for (auto& e : entries_)
    if (e.type == type && e.key == key) e.fn.reset();
  std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
}

void EventSource::removeListenersOf(const void* owner) {
  for (auto& e : entries_)
    if (e.key.owner == owner) e.fn.reset();
  std::erase_if(entries_, [](const Entry& e) { return !e.fn; });
}

// Entries of dead owners stay listed until the next addListener sweeps them out, so their life has
// to be tested here as well.
bool EventSource::hasListener(const std::string& type) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const Entry& e) { return e.fn && e.type == type && !e.life.expired(); });
}

bool EventSource::hasListener(const std::string& type, const HandlerKey& key) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.fn && e.type == type && e.key == key && !e.life.expired();
  });
}

void EventSource::dispatch(Event& e) { dispatchWhile(e, nullptr); }

// Works on a snapshot, so listeners may add and remove others freely: an added one waits for the
// next event. Stopping propagation does not end this loop, so the object's remaining listeners
// still run.
void EventSource::dispatchWhile(Event& e, const std::function<bool()>& stillOk) {
  std::vector<std::pair<std::weak_ptr<char>, std::weak_ptr<Handler>>> snapshot;
  for (auto& en : entries_)
    if (en.fn && en.type == e.type) snapshot.emplace_back(en.life, en.fn);
  for (auto& [life, weakFn] : snapshot) {
    // The lock also keeps the handler alive during its own call, should it remove itself.
    auto fn = weakFn.lock();  // removed listeners are skipped
    if (!fn || life.expired()) continue;
    (*fn)(e);
    // Asked after each call, so the first living listener runs in any case.
    if (stillOk && !stillOk()) break;
  }
}

}  // namespace rt
