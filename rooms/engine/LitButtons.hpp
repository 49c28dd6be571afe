// Buttons that show their state by opacity alone: 0 unlit, 1 lit. A button at opacity 0 still takes
// taps, so the art draws the unlit look under it and the lit look inside it.
#pragma once
#include <string>

#include "rt/display.hpp"

/// True once the button has been lit.
bool litButtonLit(const rt::DisplayObject& btn);
/// Lights the button or puts it out.
void litButtonSet(rt::DisplayObject& btn, bool lit);
/// Puts out `<prefix>1_btn` .. `<prefix>n_btn` of a picture and makes each a whole tap target with a
/// hand cursor. Absent buttons are skipped.
void litButtonsClearSet(const rt::Container& picture, const std::string& prefix, int n);
