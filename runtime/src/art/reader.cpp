// Typed member reads with one-line messages, and colour and number conversions.
#include "reader.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace rt::art {

// Empty parts are skipped. With file a.json, symbol S, layer #1, name "span 3" and detail "shape"
// the line reads "a.json: symbol S, layer #1, span 3: shape: problem".
std::string Where::line(const std::string& problem) const {
  std::string out = file + ": ";
  // Empty until the first part is written, so it puts commas between parts and later tells whether
  // a closing colon is needed.
  std::string sep;
  auto part = [&](const std::string& p) {
    if (p.empty()) return;
    out += sep + p;
    sep = ", ";
  };
  part(symbol.empty() ? "" : "symbol " + symbol);
  part(layer.empty() ? "" : "layer " + layer);
  part(name);
  if (!sep.empty()) out += ": ";
  if (!detail.empty()) out += detail + ": ";
  return out + problem;
}

}  // namespace rt::art

namespace rt {

std::string oneLineText(std::string text) {
  // Takes an unsigned char because bytes of UTF-8 text above 0x7f could otherwise be negative and
  // fall below 0x20.
  auto bad = [](unsigned char c) { return c < 0x20 || c == 0x7f; };
  if (std::none_of(text.begin(), text.end(), bad)) return text;
  std::string out;
  // The two hex digits are the high and low half of the byte, so a carriage return becomes \x0d.
  // Backslashes already in the text are left as they are.
  for (unsigned char c : text) {
    static const char hex[] = "0123456789abcdef";
    if (c == '\n') out += "\\n";
    else if (c == '\t') out += "\\t";
    else if (bad(c)) out += std::string("\\x") + hex[c >> 4] + hex[c & 15];
    else out += static_cast<char>(c);
  }
  return out;
}

}  // namespace rt

namespace rt::art {

void keepOneLine(ArtErrors& errors, std::size_t from) {
  for (std::size_t i = from; i < errors.lines.size(); ++i) errors.lines[i] = oneLineText(std::move(errors.lines[i]));
}

std::string inQuotes(const std::string& s) {
  std::string out;
  out.reserve(s.size() + 2);
  out.append(1, '"').append(s).append(1, '"');
  return out;
}

std::string numbered(const char* prefix, size_t n) {
  std::string out(prefix);
  out.append(std::to_string(n));
  return out;
}

// Accepts upper and lower case digits and packs them with alpha in the lowest byte. "#ff8000"
// gives 0xff8000 after the loop, then 0xff8000ff.
std::optional<Colour> parseColour(const std::string& s) {
  if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
  Colour c = 0;
  for (size_t i = 1; i < s.size(); ++i) {
    char ch = s[i];
    int d = (ch >= '0' && ch <= '9') ? ch - '0'
            : (ch >= 'a' && ch <= 'f') ? ch - 'a' + 10
            : (ch >= 'A' && ch <= 'F') ? ch - 'A' + 10
                                       : -1;
    if (d < 0) return std::nullopt;
    c = (c << 4) | static_cast<Colour>(d);
  }
  // Six digits carry no alpha, so the value moves up one byte and is made fully opaque.
  return s.size() == 7 ? (c << 8) | 0xffu : c;
}

std::optional<int> wholeNumber(Node v) {
  if (!v.isNumber()) return std::nullopt;
  double d = v.number();
  // The range is tested before the cast, as converting a double that does not fit an int is
  // undefined. 3.0 passes and 3.5 does not; a value that is not a number fails the first
  // comparison.
  if (d != std::floor(d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(d);
}

bool Reader::isObject(const char* what) {
  if (obj_.isObject()) return true;
  error(std::string(what) + " must be an object");
  return false;
}

// Takes a half-open range of names. The object test in the loop keeps array elements from being
// treated as members.
void Reader::allowOnly(const char* const* begin, const char* const* end) {
  for (std::size_t i = 0; i < obj_.size() && obj_.isObject(); ++i) {
    std::string_view key = obj_.keyAt(i);
    // Members whose name starts with "//" serve as comments in the file and are passed over.
    if (key.substr(0, 2) == "//") continue;
    bool known = false;
    for (auto n = begin; n != end && !known; ++n) known = key == *n;
    if (!known) error("unknown member " + inQuotes(std::string(key)));
  }
}

// Returns false so a caller can report and fail in one statement.
bool Reader::kindError(const char* key, const char* kind) {
  error(inQuotes(key) + " must be " + kind);
  return false;
}

// Absent and wrong kind both give an absent node, but just the wrong kind is reported. The typed
// reads build on this: false leaves `out` untouched, and a caller that requires the member checks
// `has` to tell the two apart.
Node Reader::typed(const char* key, bool (Node::*is)() const, const char* kind) {
  Node v = get(key);
  if (v && !(v.*is)()) {
    kindError(key, kind);
    return {};
  }
  return v;
}

bool Reader::number(const char* key, double& out) {
  Node v = typed(key, &Node::isNumber, "a number");
  if (v) out = v.number();
  return bool(v);
}

bool Reader::integer(const char* key, int& out) {
  Node v = get(key);
  if (!v) return false;
  // Goes past `typed` because 3.5 is a number yet must get the same message as a string would.
  auto n = wholeNumber(v);
  if (!n) return kindError(key, "a whole number");
  out = *n;
  return true;
}

bool Reader::boolean(const char* key, bool& out) {
  Node v = typed(key, &Node::isBool, "true or false");
  if (v) out = v.boolean();
  return bool(v);
}

bool Reader::text(const char* key, std::string& out) {
  Node v = typed(key, &Node::isString, "a string");
  if (v) out = v.string();
  return bool(v);
}

bool Reader::colour(const char* key, Colour& out) {
  std::string s;
  if (!text(key, s)) return false;
  auto c = parseColour(s);
  if (!c) {
    error(inQuotes(key) + " is " + inQuotes(s) + ", not a colour (#rrggbb or #rrggbbaa)");
    return false;
  }
  out = *c;
  return true;
}

namespace {
// Every element converted, or nothing when one is of another kind.
template <class T>
std::optional<std::vector<T>> listOf(Node v, std::optional<T> (*convert)(Node)) {
  std::vector<T> got;
  got.reserve(v.size());
  for (std::size_t i = 0; i < v.size(); ++i) {
    auto e = convert(v.at(i));
    // One bad element discards the list, so a caller does not see a shortened one with its
    // positions shifted.
    if (!e) return std::nullopt;
    got.push_back(*e);
  }
  return got;
}

std::optional<double> anyNumber(Node v) { return v.isNumber() ? std::optional<double>(v.number()) : std::nullopt; }
}  // namespace

namespace {
template <class T>
bool readList(Reader& r, const char* key, std::vector<T>& out, std::optional<T> (*convert)(Node), const char* kind) {
  Node v = r.get(key);
  // An absent member also ends up without a list, but the next line reports just a member that is
  // present. An empty array succeeds and replaces `out` with an empty list.
  auto got = v.isArray() ? listOf(v, convert) : std::nullopt;
  if (v && !got) r.error(inQuotes(key) + " must be " + kind);
  if (got) out = std::move(*got);
  return got.has_value();
}
}  // namespace

bool Reader::numbers(const char* key, std::vector<double>& out) {
  return readList(*this, key, out, &anyNumber, "a list of numbers");
}

bool Reader::integers(const char* key, std::vector<int>& out) {
  return readList(*this, key, out, &wholeNumber, "a list of whole numbers");
}

namespace {
// Keyed by library, then "kind name"; a library loads each name once, so entries are rewritten on reuse.
std::map<const ArtLibrary*, std::map<std::string, std::string>>& origins() {
  static std::map<const ArtLibrary*, std::map<std::string, std::string>> table;
  return table;
}
}  // namespace

void noteOrigin(const ArtLibrary& lib, const std::string& kind, const std::string& name, const std::string& file) {
  // The kind is part of the key, so a bitmap and a sound of the same name keep separate origins.
  origins()[&lib][kind + " " + name] = file;
}

std::string originOf(const ArtLibrary& lib, const std::string& kind, const std::string& name) {
  auto l = origins().find(&lib);
  if (l == origins().end()) return "art";
  auto it = l->second.find(kind + " " + name);
  return it == l->second.end() ? "art" : it->second;
}

}  // namespace rt::art
