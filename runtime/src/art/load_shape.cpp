// Reads an inline shape; each type allows only its own members, so a typo is reported, not ignored.
#include <vector>

#include "reader.hpp"

namespace rt::art {

namespace {

// One row per shape type: the name used in the file, the kind it maps to and the full list of
// members it accepts. A new member must be added here as well as read in readMembers, or it is
// reported as unknown.
struct ShapeType {
  const char* name;
  ShapeKind kind;
  std::vector<const char*> members;
};

// Built on the first call and kept until the program ends, so the pointers findType hands out stay
// valid.
const std::vector<ShapeType>& shapeTypes() {
  static const std::vector<ShapeType> types = {
      {"rect", ShapeKind::Rect, {"type", "x", "y", "w", "h", "radius", "fill", "stroke", "lw"}},
      {"ellipse", ShapeKind::Ellipse, {"type", "x", "y", "w", "h", "fill", "stroke", "lw"}},
      {"polygon", ShapeKind::Polygon, {"type", "x", "y", "points", "fill", "stroke", "lw"}},
      {"line", ShapeKind::Line, {"type", "x", "y", "points", "stroke", "lw"}},
      {"text", ShapeKind::Text, {"type", "x", "y", "w", "h", "text", "size", "colour", "align", "bold", "wrap"}},
      {"bitmap", ShapeKind::Bitmap, {"type", "x", "y", "w", "h", "name"}},
  };
  return types;
}

// The comparison is exact, so "Rect" is not found.
const ShapeType* findType(const std::string& name) {
  for (const auto& t : shapeTypes())
    if (name == t.name) return &t;
  return nullptr;
}

// Reports but does not correct; the negative value stays in the shape.
void notNegative(Reader& r, const char* key, double v) {
  if (v < 0) r.error(inQuotes(key) + " must not be negative");
}

// Points are a flat list of numbers, x then y, so `least` points means 2 * least numbers: 6 for a
// polygon, 4 for a line.
void readPoints(Reader& r, ShapeDef& s, size_t least) {
  if (!r.numbers("points", s.points)) {
    // numbers fails both for a missing member and for one of the wrong kind. The second is already
    // reported there, so this adds a message for absence alone.
    if (!r.has("points")) r.error("needs \"points\"");
    return;
  }
  if (s.points.size() % 2 != 0) r.error("\"points\" must hold x, y pairs");
  else if (s.points.size() < 2 * least) r.error("\"points\" needs at least " + std::to_string(least) + " points");
}

// Code points, counted as UTF-8 lead bytes.
std::size_t characters(const std::string& s) {
  std::size_t n = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped. For "é", bytes C3 A9, the first
  // masks to C0 and counts, the second masks to 80 and does not, giving 1.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

// Relies on s.w having been read already, as the "wrap" check needs it; readMembers reads the
// sizes before it gets here.
void readText(Reader& r, ShapeDef& s) {
  if (r.text("text", s.text) && characters(s.text) > kMaxTextChars) {
    r.error("\"text\" is " + std::to_string(characters(s.text)) + " characters, longer than " +
            std::to_string(kMaxTextChars));
    // Text that is too long is dropped whole, not cut, and the shape itself is kept.
    s.text.clear();
  }
  if (r.number("size", s.size) && s.size <= 0) r.error("\"size\" must be above 0");
  r.colour("colour", s.colour);
  r.boolean("bold", s.bold);
  r.boolean("wrap", s.wrap);
  if (s.wrap && s.w <= 0) r.error("\"wrap\" needs a width \"w\"");
  std::string align;
  // A missing "align" keeps the default without a message; one that is not a string was reported
  // by text.
  if (!r.text("align", align)) return;
  if (align == "left") s.align = TextAlign::Left;
  else if (align == "centre") s.align = TextAlign::Centre;
  else if (align == "right") s.align = TextAlign::Right;
  else r.error("\"align\" is \"" + align + "\", not left, centre or right");
}

// Tries the shared members whatever the kind. A "radius" on an ellipse is reported by allowOnly in
// loadShape, yet its value is still stored here.
void readMembers(Reader& r, ShapeDef& s) {
  r.number("x", s.x);
  r.number("y", s.y);
  if (r.number("w", s.w)) notNegative(r, "w", s.w);
  if (r.number("h", s.h)) notNegative(r, "h", s.h);
  if (r.number("radius", s.radius)) notNegative(r, "radius", s.radius);
  if (r.number("lw", s.strokeWidth)) notNegative(r, "lw", s.strokeWidth);
  r.colour("fill", s.fill);
  r.colour("stroke", s.stroke);
  switch (s.kind) {
    case ShapeKind::Polygon: readPoints(r, s, 3); break;
    case ShapeKind::Line: readPoints(r, s, 2); break;
    case ShapeKind::Text: readText(r, s); break;
    case ShapeKind::Bitmap:
      // An empty name counts as missing, since it could not refer to a bitmap.
      if (!r.text("name", s.bitmap) || s.bitmap.empty()) r.error("needs the bitmap's \"name\"");
      break;
    default: break;
  }
}

}  // namespace

// Returns nullopt just when the kind cannot be told: not an object, no usable "type", or an
// unknown one. After that point problems are reported and a shape is still returned.
std::optional<ShapeDef> loadShape(Node j, const Where& where, ArtErrors& errors) {
  Where at = where;
  at.detail = "shape";
  Reader r(j, at, errors);
  if (!r.isObject("a shape")) return std::nullopt;
  std::string type;
  if (!r.text("type", type)) {
    if (!r.has("type")) r.error("needs a \"type\"");
    return std::nullopt;
  }
  const ShapeType* t = findType(type);
  if (!t) {
    r.error("unknown type \"" + type + "\" (rect, ellipse, polygon, line, text or bitmap)");
    return std::nullopt;
  }
  // Needs the type first, because the list of accepted members comes from its row.
  r.allowOnly(t->members.data(), t->members.data() + t->members.size());
  ShapeDef s;
  s.kind = t->kind;
  // A bad member keeps its default, so the shape is still drawn and later problems are still found.
  readMembers(r, s);
  return s;
}

}  // namespace rt::art
