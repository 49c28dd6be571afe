// The art's layout checks: texts fit their boxes in the game's own face and line breaking, and what the
// player reads or taps lies on the stage, clear of the hint bar and the item menu.
#pragma once
#include <string>

#include "rt/art.hpp"
#include "rt/geom.hpp"

namespace artcheck {

/// The game area every screen is drawn in.
inline constexpr double kStageW = 640, kStageH = 960;

/// Each text whose laid-out lines overflow its box (at the window's and the driver's default scales).
void checkTextFit(const rt::ArtLibrary& lib, rt::ArtErrors& errors);

/// Each text, button and clue picture that leaves the stage or lies over the hint bar or the item menu,
/// walking from `root` through every frame a clip rests on (its first, its labels, its stops).
void checkPlacement(const rt::ArtLibrary& lib, const std::string& root, rt::ArtErrors& errors);

/// "FILE: symbol S, layer L, NAME: " as the art loader names a span.
std::string spanWhere(const rt::SymbolDef& s, size_t layer, const rt::SpanDef& span);

/// The extent of a text's laid-out lines in its own coordinates, measured at `scale`; empty without a font.
rt::Rect textInk(const rt::ShapeDef& text, double scale = 1);

}  // namespace artcheck
