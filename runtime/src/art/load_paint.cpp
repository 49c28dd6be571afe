// Reads the shapes' paint beyond a flat colour: a linear or radial gradient fill and a soft drop shadow.
#include <sstream>

#include "reader.hpp"

namespace rt::art {
namespace {

// Stream formatting drops trailing zeros, so 70 reads "70" in a message, where std::to_string
// would give "70.000000".
std::string shown(double v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

constexpr double kMostBlur = 64;  // stage pixels; a wider shadow reads as a stain, not a shadow

// One stop: a colour (stops so given are spread evenly) or [at, colour] with `at` within 0..1.
bool readStop(Reader& r, Node v, size_t i, size_t n, GradientStop& out) {
  std::string name = "\"stops\" " + numbered("#", i + 1);
  // at stays absent for a bare colour, and that later selects the even spread.
  Node colour = v, at;
  if (v.isArray()) {
    if (v.size() != 2 || !v.at(0).isNumber()) return r.error(name + " must be a colour or [at, colour]"), false;
    at = v.at(0), colour = v.at(1);
  }
  auto c = colour.isString() ? parseColour(std::string(colour.string())) : std::nullopt;
  if (!c) return r.error(name + " needs a colour (#rrggbb or #rrggbbaa)"), false;
  out.colour = *c;
  // The spread uses the stop's place among the whole list: four bare colours land at 0, 1/3, 2/3
  // and 1. The test on n avoids dividing by zero.
  out.at = at ? at.number() : (n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0);
  if (out.at < 0 || out.at > 1) return r.error(name + " is at " + shown(out.at) + ", outside 0..1"), false;
  return true;
}

bool readStops(Reader& r, Gradient& g) {
  Node stops = r.get("stops");
  if (!stops || !stops.isArray() || stops.size() < 2) return r.error("\"stops\" needs at least two colours"), false;
  for (size_t i = 0; i < stops.size(); ++i) {
    GradientStop s;
    if (!readStop(r, stops.at(i), i, stops.size(), s)) return false;
    // Equal positions pass, which gives a hard edge between two colours. Bare stops are checked
    // too: in a list of four with the second at 0.9, a bare third stop gets 2/3 and is refused.
    if (!g.stops.empty() && s.at < g.stops.back().at) return r.error("\"stops\" must run in order of \"at\""), false;
    g.stops.push_back(s);
  }
  return true;
}

bool readKind(Reader& r, Gradient& g) {
  // Equal answers mean both or neither were given. The comma makes the expression yield false
  // after the message is recorded.
  if (r.has("linear") == r.has("radial")) return r.error("a gradient is \"linear\" (an angle) or \"radial\" ([cx, cy, r])"), false;
  if (r.has("linear")) {
    g.kind = Gradient::Kind::Linear;
    return r.number("linear", g.angle);
  }
  std::vector<double> v;
  g.kind = Gradient::Kind::Radial;
  // The length is tested before v[2] is read. Writing the radius test as a negated "above 0" also
  // turns down a value that is not a number.
  if (!r.numbers("radial", v) || v.size() != 3 || !(v[2] > 0))
    return r.error("\"radial\" needs [cx, cy, r]: the centre and a radius above 0, as shares of the box"), false;
  g.cx = v[0], g.cy = v[1], g.radius = v[2];
  return true;
}

}  // namespace

// Gives a complete gradient or none: a failure in the kind or in one stop drops the whole fill,
// with the reason in errors.
std::optional<Gradient> loadGradient(Node j, const Where& where, ArtErrors& errors) {
  Where at = where;
  at.detail += ": fill";
  Reader r(j, at, errors);
  // allowOnly returns nothing, so a grown error list is how an unknown member is noticed.
  size_t before = errors.lines.size();
  r.allowOnly({"linear", "radial", "stops"});
  if (errors.lines.size() > before) return std::nullopt;  // a misspelt member says it all
  Gradient g;
  if (!readKind(r, g) || !readStops(r, g)) return std::nullopt;
  return g;
}

std::optional<Shadow> loadShadow(Node j, const Where& where, ArtErrors& errors) {
  Where at = where;
  at.detail += ": shadow";
  Reader r(j, at, errors);
  if (!r.isObject("a shadow")) return std::nullopt;
  r.allowOnly({"dx", "dy", "blur", "colour"});
  Shadow s;
  // A bad offset or colour is reported and keeps its default, and the shadow survives. A blur out
  // of range drops the shadow altogether.
  r.number("dx", s.dx);
  r.number("dy", s.dy);
  r.colour("colour", s.colour);
  if (r.number("blur", s.blur) && (s.blur < 0 || s.blur > kMostBlur)) {
    // The 64 in this text is written by hand and has to change together with kMostBlur.
    r.error("\"blur\" is " + shown(s.blur) + ", outside 0..64");
    return std::nullopt;
  }
  return s;
}

}  // namespace rt::art
