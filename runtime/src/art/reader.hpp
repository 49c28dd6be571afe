// Helpers shared by the art loader: where a problem is, and typed member reads that report one line each.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>

#include "json_doc.hpp"
#include "rt/art.hpp"

namespace rt::art {

/// A place in the art for messages: `FILE: symbol S, layer L, NAME: detail: problem`, absent parts omitted.
struct Where {
  std::string file, symbol, layer, name, detail;
  std::string line(const std::string& problem) const;
};

/// Reads the members of one JSON object; every problem becomes one error line at `where`.
class Reader {
 public:
  Reader(Node obj, const Where& where, ArtErrors& errors) : obj_(obj), where_(where), errors_(errors) {}
  /// False (with a line) when the value is not an object; the other reads then find nothing.
  bool isObject(const char* what);
  /// Reports each member not in `names`; members starting with "//" are comments.
  void allowOnly(std::initializer_list<const char*> names) { allowOnly(names.begin(), names.end()); }
  void allowOnly(const char* const* begin, const char* const* end);
  bool has(const char* key) const { return bool(obj_.find(key)); }
  Node get(const char* key) const { return obj_.find(key); }

  // Each read leaves `out` unchanged when the member is absent or of the wrong kind.
  bool number(const char* key, double& out);
  bool integer(const char* key, int& out);
  bool boolean(const char* key, bool& out);
  bool text(const char* key, std::string& out);
  bool colour(const char* key, Colour& out);
  template <class T>
  bool number(const char* key, std::optional<T>& out) { return intoOptional(&Reader::number, key, out); }
  template <class T>
  bool boolean(const char* key, std::optional<T>& out) { return intoOptional(&Reader::boolean, key, out); }
  template <class T>
  bool colour(const char* key, std::optional<T>& out) { return intoOptional(&Reader::colour, key, out); }
  bool numbers(const char* key, std::vector<double>& out);
  bool integers(const char* key, std::vector<int>& out);

  void error(const std::string& problem) { errors_.lines.push_back(where_.line(problem)); }
  const Where& where() const { return where_; }
  ArtErrors& errors() const { return errors_; }

 private:
  bool kindError(const char* key, const char* kind);
  // The member when present and of the kind `is` accepts; else absent, with a line when of another kind.
  Node typed(const char* key, bool (Node::*is)() const, const char* kind);
  template <class T>
  bool intoOptional(bool (Reader::*read)(const char*, T&), const char* key, std::optional<T>& out) {
    T v{};
    if (!(this->*read)(key, v)) return false;
    out = v;
    return true;
  }
  Node obj_;
  const Where& where_;
  ArtErrors& errors_;
};

/// Applies oneLineText to the lines from `from` on.
void keepOneLine(ArtErrors& errors, std::size_t from);
/// The text in double quotes, as messages name members and values.
std::string inQuotes(const std::string& s);
/// The prefix followed by the number ("#2").
std::string numbered(const char* prefix, size_t n);
/// "#rrggbb" or "#rrggbbaa" as 0xRRGGBBAA; nothing when malformed.
std::optional<Colour> parseColour(const std::string& s);
/// A whole number held by a JSON number (12 or 12.0), else nothing.
std::optional<int> wholeNumber(Node v);
/// Parses JSON text into `doc`; syntax errors and members given twice become lines. False when unreadable.
bool parseJson(std::string_view text, const std::string& file, Doc& doc, ArtErrors& errors);
/// Reads one symbol's members into `out` (its name and file already set).
void loadSymbol(Node j, SymbolDef& out, ArtErrors& errors);
/// Reads an inline shape.
std::optional<ShapeDef> loadShape(Node j, const Where& where, ArtErrors& errors);
/// Remembers which file defined a bitmap or sound (their definitions do not hold it), for messages.
void noteOrigin(const ArtLibrary& lib, const std::string& kind, const std::string& name, const std::string& file);
/// The file noted for it, or "art" when unknown.
std::string originOf(const ArtLibrary& lib, const std::string& kind, const std::string& name);
/// One line per symbol that contains itself, and one per top of a chain nested deeper than kMaxSymbolDepth.
void checkCycles(const ArtLibrary& lib, ArtErrors& errors);
/// Bitmap shapes without a size take their bitmap's.
void completeBitmapSizes(ArtLibrary& lib);

}  // namespace rt::art
