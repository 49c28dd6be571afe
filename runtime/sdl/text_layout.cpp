// Line breaking through libunibreak's UAX #14 break opportunities, filled greedily to the box width.
#include "text_layout.hpp"

#include <algorithm>
#include <cmath>

#include <linebreak.h>

namespace rt::gfx {
namespace {

size_t utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::string withoutTrailing(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\n' || s.back() == '\r')) s.pop_back();
  return s;
}

// Appends to `lines` the longest head of `line` that fits (at least one character) until the rest fits.
void cutToFit(std::string& line, int maxW, const Measure& width, std::vector<std::string>& lines) {
  while (width(withoutTrailing(line)) > maxW) {
    size_t cut = 0, next = 0;
    while (next < line.size()) {
      size_t n = std::min(utf8Length(static_cast<unsigned char>(line[next])), line.size() - next);
      if (cut > 0 && width(line.substr(0, next + n)) > maxW) break;
      cut = next += n;
    }
    if (cut >= line.size()) return;
    lines.push_back(line.substr(0, cut));
    line.erase(0, cut);
  }
}

// Fills lines greedily, one break-to-break segment at a time. A paragraph does not end on a line of one
// segment ("吧。") while the line above can spare its last segment.
class LineFiller {
 public:
  LineFiller(int maxW, const Measure& width) : maxW_(maxW), width_(width) {}

  void add(const std::string& segment, bool hardBreak) {
    if (!segs_.empty() && maxW_ > 0 && width_(withoutTrailing(joined(segs_) + segment)) > maxW_) {
      lines_.push_back(withoutTrailing(joined(segs_)));
      above_ = std::move(segs_);
      segs_.clear();
    }
    segs_.push_back(segment);
    if (maxW_ > 0) cutLong();
    if (hardBreak) endParagraph();
  }
  std::vector<std::string> finish() {
    if (!segs_.empty() || lines_.empty()) endParagraph();
    return std::move(lines_);
  }

 private:
  static std::string joined(const std::vector<std::string>& segs) {
    std::string s;
    for (const auto& g : segs) s += g;
    return s;
  }
  // A segment wider than the box alone is cut between characters.
  void cutLong() {
    if (segs_.size() != 1 || width_(withoutTrailing(segs_[0])) <= maxW_) return;
    cutToFit(segs_[0], maxW_, width_, lines_);
    above_.clear();
  }
  void endParagraph() {
    if (segs_.size() == 1 && above_.size() > 2 && width_(withoutTrailing(above_.back() + segs_[0])) <= maxW_) {
      segs_.insert(segs_.begin(), above_.back());
      above_.pop_back();
      lines_.back() = withoutTrailing(joined(above_));
    }
    lines_.push_back(withoutTrailing(joined(segs_)));
    segs_.clear();
    above_.clear();
  }

  int maxW_;
  const Measure& width_;
  std::vector<std::string> segs_, above_;  // the segments of this line and of the line above
  std::vector<std::string> lines_;
};

std::vector<char> breakOpportunities(const std::string& text) {
  static const bool ready = (init_linebreak(), true);
  (void)ready;
  std::vector<char> brks(text.size());
  set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), "zh", brks.data());
  return brks;
}

}  // namespace

std::vector<std::string> breakLines(const std::string& text, int wrapW, const Measure& width) {
  std::vector<char> brks = breakOpportunities(text);
  LineFiller filler(wrapW, width);
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    bool must = brks[i] == LINEBREAK_MUSTBREAK && i + 1 < text.size();  // the text's end is no line of its own
    if (brks[i] != LINEBREAK_ALLOWBREAK && !must && i + 1 < text.size()) continue;
    filler.add(text.substr(start, i + 1 - start), must);
    start = i + 1;
  }
  return filler.finish();
}

int lineWidth(TTF_Font* f, const std::string& line) {
  int w = 0, h = 0;
  if (line.empty() || TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) return 0;
  return w;
}

TextBlock layOut(TTF_Font* f, int px, const std::string& text, int wrapW) {
  TextBlock b;
  b.lines = breakLines(text, wrapW, [f](const std::string& s) { return lineWidth(f, s); });
  for (const auto& l : b.lines) b.width = std::max(b.width, lineWidth(f, l));
  b.pitch = static_cast<int>(std::lround(px * kLinePitchEm));
  b.height = b.pitch * static_cast<int>(b.lines.size());
  b.shift = static_cast<int>(std::lround(px * kBaselineEm)) - TTF_FontAscent(f);
  return b;
}

}  // namespace rt::gfx
