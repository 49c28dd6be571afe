// Script lines split into words with JSON values, and the comparison operators of `expect` and `until`.
#include "rt/driver.hpp"
#include "rt/json.hpp"

namespace rt {
namespace {

// Counting the carriage return as space lets scripts with Windows line ends parse the same way.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

std::string trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && isSpace(s[b])) ++b;
  while (e > b && isSpace(s[e - 1])) --e;
  return s.substr(b, e - b);
}

// Offset just past the string that opens at `i` (a `"`).
size_t skipString(const std::string& s, size_t i) {
  for (++i; i < s.size(); ++i) {
    // Steps over the escaped character too, so an escaped quote doesn't end the string.
    if (s[i] == '\\') ++i;
    else if (s[i] == '"') return i + 1;
  }
  throw DriverError("unterminated string");
}

// Offset just past the bracketed value that opens at `i`, strings inside it skipped.
size_t skipBrackets(const std::string& s, size_t i) {
  const char opener = s[i];
  int depth = 0;
  while (i < s.size()) {
    char c = s[i];
    if (c == '"') {
      i = skipString(s, i);
      continue;
    }
    if (c == '[' || c == '{') ++depth;
    // Both kinds of bracket share one depth, so `[1}` ends here as one word; it fails to parse as
    // JSON and valueOf keeps it as text.
    if ((c == ']' || c == '}') && --depth == 0) return i + 1;
    ++i;
  }
  throw DriverError(std::string("unterminated ") + opener);
}

// Expects `i` on a character that is not a space, so the result is always past `i` and the
// parser's loop moves on. Characters directly after a closing quote or bracket belong to the same
// word.
size_t wordEnd(const std::string& s, size_t i) {
  if (s[i] == '"') i = skipString(s, i);
  else if (s[i] == '[' || s[i] == '{') i = skipBrackets(s, i);
  while (i < s.size() && !isSpace(s[i])) ++i;
  return i;
}

// A word that is not a JSON literal is its text; one nested too deep to read is an error.
Json valueOf(const std::string& text) {
  // So `12` becomes a number, `"12"` a string, and `door` a string holding its own text.
  Json v = parseJsonText(text);
  if (!v.is_discarded()) return v;
  std::string why;
  // Parses a second time only to learn the reason, and only for bracketed words. Any other parse
  // failure leaves the word as text.
  if ((text[0] == '[' || text[0] == '{') && parseJsonText(text, why).is_discarded() && why.rfind(kJsonTooDeep, 0) == 0)
    throw DriverError("a value " + why);
  return text;
}

bool ordered(const Json& a, const Json& b, const std::string& op) {
  int c;
  if (a.is_number() && b.is_number()) {
    double x = a.get<double>(), y = b.get<double>();
    c = x < y ? -1 : (x > y ? 1 : 0);
  } else if (a.is_string() && b.is_string()) {
    c = a.get_ref<const std::string&>().compare(b.get_ref<const std::string&>());
  } else {
    // Mixed or other types satisfy none of the four operators, so an `until` with `>=` keeps
    // waiting while its query is still null.
    return false;
  }
  if (op == "<") return c < 0;
  if (op == "<=") return c <= 0;
  if (op == ">") return c > 0;
  return c >= 0;
}

bool has(const Json& a, const Json& b) {
  // For an array this means an equal element, for a string a substring, and for an object a key;
  // anything else has nothing.
  if (a.is_array()) {
    for (const auto& e : a)
      if (e == b) return true;
    return false;
  }
  if (!b.is_string()) return false;
  const auto& needle = b.get_ref<const std::string&>();
  if (a.is_string()) return a.get_ref<const std::string&>().find(needle) != std::string::npos;
  return a.is_object() && a.contains(needle);
}

}  // namespace

ScriptLine parseScriptLine(const std::string& line) {
  ScriptLine out;
  size_t i = 0;
  while (true) {
    while (i < line.size() && isSpace(line[i])) ++i;
    // A # starts a comment only where a word would begin, so `a#b` stays one word.
    if (i >= line.size() || line[i] == '#') break;
    size_t e = wordEnd(line, i);
    std::string text = line.substr(i, e - i);
    out.words.push_back({text, valueOf(text), e});
    i = e;
    if (out.words.size() == 2 && out.words[0].text == "status") {
      // The payload is kept raw, with quotes, further spaces and any # intact; only the single
      // space after the code is dropped.
      out.payload = line.substr(i < line.size() && line[i] == ' ' ? i + 1 : i);
      break;
    }
  }
  // Ends where the parsing stopped, so it leaves out a trailing comment and a status payload.
  out.text = trim(line.substr(0, i));
  return out;
}

bool compareValues(const Json& actual, const std::string& op, const Json& expected) {
  // Equality is by JSON value, so the number 1 and the string "1" differ.
  if (op == "==") return actual == expected;
  if (op == "!=") return actual != expected;
  if (op == "<" || op == "<=" || op == ">" || op == ">=") return ordered(actual, expected, op);
  if (op == "has") return has(actual, expected);
  throw DriverError("unknown operator " + op + " (==, !=, <, <=, >, >= or has)");
}

}  // namespace rt
