// Listeners that go with their object: each addEvent...RemoveSet of the rooms takes back what its owner
// put on the object that left the display.
#pragma once
#include <initializer_list>
#include <utility>

#include "rt/display.hpp"

template <class T>
using RoomHandler = void (T::*)(rt::Event&);

/// Adds each (event type, handler) of `owner` to `obj`, and `remover` for `obj` leaving the display.
/// Wiring the same handlers again leaves one registration of each.
template <class T>
void listenUntilRemoved(rt::DisplayObject* obj, T* owner,
                        std::initializer_list<std::pair<const char*, RoomHandler<T>>> handlers,
                        RoomHandler<T> remover) {
  if (!obj) return;
  for (const auto& [type, fn] : handlers) obj->addListener(type, owner, fn);
  obj->addListener(rt::ev::REMOVED_FROM_STAGE, owner, remover);
}

/// The work of every addEvent...RemoveSet: the object that left loses every listener of `owner`.
inline void removeListenersSet(rt::Event& e, const void* owner) {
  if (e.target) e.target->removeListenersOf(owner);
}
