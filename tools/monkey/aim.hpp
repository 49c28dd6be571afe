// Where a player would aim: named objects on the display that take taps, and a point on one of them.
#pragma once
#include <optional>
#include <vector>

#include "events.hpp"
#include "rt/geom.hpp"

namespace rt {
class DisplayObject;
class Stage;
}  // namespace rt

namespace monkey {

/// Named objects shown on the display that hold a pointer listener or sit inside one that does,
/// in display order (so a seed picks the same one every time).
std::vector<rt::DisplayObject*> aimables(rt::Stage& stage);

struct Pixel {
  int x, y;
};

/// A screen pixel whose tap reaches `o` (its centre first, else a few random points in it), or none.
std::optional<Pixel> pixelOn(rt::Stage& stage, rt::DisplayObject* o, Rng& rng);

}  // namespace monkey
