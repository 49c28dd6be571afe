// Owner walks: a clip reaches the clip that owns it by a fixed number of parent steps.
#pragma once
#include "rt/display.hpp"

/// The ancestor `steps` parents up, as T; null when the walk ends early or the ancestor is no T.
template <class T>
T* ownerUp(rt::DisplayObject* o, int steps) {
  for (int i = 0; i < steps && o; ++i) o = o->parent();
  return dynamic_cast<T*>(o);
}
