// Text laid out in lines: hard breaks, and soft breaks where the Unicode line-breaking rules allow one,
// measured with the face that draws it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include <SDL_ttf.h>

namespace rt::gfx {

/// Width in pixels of one line of text.
using Measure = std::function<int(const std::string&)>;

/// The lines of `text` in a box `wrapW` wide (0: no soft breaks). A line ends at a line feed, or at the
/// last break opportunity (UAX #14, Chinese rules: no line starts with closing punctuation and none ends
/// with an opening one) that still fits; a run with no opportunity wider than the box is cut between
/// characters. Trailing spaces are dropped.
std::vector<std::string> breakLines(const std::string& text, int wrapW, const Measure& width);

/// Width of one line in the face, 0 when empty.
int lineWidth(TTF_Font* f, const std::string& line);

/// Lines are this many ems apart, each with its baseline this far below its top, whatever the face's own
/// metrics: the Chinese em box sits centred in its line.
inline constexpr double kLinePitchEm = 1.25, kBaselineEm = 1.0;

/// Lines and their extent as drawn: the widest line, the lines' total height, the pitch between them, and
/// how far each line's rendering moves down from its line's top (negative: up).
struct TextBlock {
  std::vector<std::string> lines;
  int width = 0, height = 0;
  int pitch = 0, shift = 0;
};
/// `f` opened at `px` pixels.
TextBlock layOut(TTF_Font* f, int px, const std::string& text, int wrapW);

}  // namespace rt::gfx
