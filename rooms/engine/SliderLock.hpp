// The three-position slider lock: each slider stands at "L", "C" or "R". A tap on one of its sides moves
// it from the centre to that side, and from either side back to the centre, so it never jumps across.
#pragma once
#include <string>
#include <vector>

#include "rt/display.hpp"

/// The position after a tap on `side` ("L" or "R") of a slider standing at `pos`.
std::string sliderNext(const std::string& pos, const std::string& side);

/// The slider tap's work: the slider number N from the parent's name `<prefix>N_mc`, the side from the
/// button's name (`slide_L_btn` -> "L"); entry N - 1 of `input` moves. Returns N (0 when nothing moved).
int sliderStepSet(const rt::DisplayObject& btn, const std::string& prefix, std::vector<std::string>& input);

/// Shows each slider `<prefix>N_mc` of `display` at its entry N - 1 of `input`.
void sliderViewSet(rt::DisplayObject* display, const std::string& prefix, const std::vector<std::string>& input);
