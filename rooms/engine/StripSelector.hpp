// The strip selector: a selection that steps one cell at a time along a strip of labelled cells, seen
// through a window of three (the cell before it, the selected one, the cell after it). A press against an
// end moves nothing; the room answers it.
#pragma once
#include <string>
#include <vector>

#include "rt/display.hpp"

enum class StripStep { Moved, AtEnd, Ignored };

/// One press toward `way` ("L" toward cell 0, "R" toward the last of `cells`): `code` moves by one, or
/// stays and AtEnd tells that it stands against that end. Any other way is Ignored.
StripStep stripSelectorStepSet(int& code, const std::string& way, int cells);

/// The label shown for cell `i`: "empty" before the first cell and after the last.
std::string stripSelectorLabel(const std::vector<std::string>& strip, int i);

/// Draws the window: `<prefix>_L_mc`, `<prefix>_C_mc` and `<prefix>_R_mc` of `display` show the labels
/// of cells code - 1, code and code + 1. Absent cells are skipped.
void stripSelectorViewSet(rt::DisplayObject* display, const std::string& prefix, const std::vector<std::string>& strip,
                          int code);
