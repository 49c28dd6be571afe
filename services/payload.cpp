// Payload parsing and the token mask of the services' log.
#include "services/payload.hpp"

#include <cmath>
#include <iostream>
#include <vector>

#include "rt/json.hpp"

std::optional<rt::Json> parsePayloadObject(const std::string& text) {
  std::string why;
  rt::Json j = rt::parseJsonText(text, why);
  // Only the nesting limit is said: a payload that is merely malformed is dropped as before.
  if (why.rfind(rt::kJsonTooDeep, 0) == 0)
    std::cerr << "eighteen-rooms: a services payload is refused: " << why << "\n";
  if (j.is_discarded() || !j.is_object()) return std::nullopt;
  return j;
}

namespace {

// Index just past the string literal opening at i (at the text's end when it never closes).
size_t skipString(const std::string& s, size_t i) {
  for (++i; i < s.size(); ++i) {
    if (s[i] == '\\') ++i;
    else if (s[i] == '"') return i + 1;
  }
  return s.size();
}

// Index just past a non-string value starting at i: up to the next delimiter outside brackets.
size_t skipValue(const std::string& s, size_t i) {
  if (i < s.size() && s[i] == '"') return skipString(s, i);
  int depth = 0;
  for (; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"') { i = skipString(s, i) - 1; continue; }
    if (c == '{' || c == '[') ++depth;
    else if ((c == '}' || c == ']') && depth-- == 0) return i;
    else if (c == ',' && depth == 0) return i;
  }
  return s.size();
}

size_t skipSpace(const std::string& s, size_t i) {
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t' || s[i] == '\n' || s[i] == '\r')) ++i;
  return i;
}

// When a "token" key ends at keyEnd and a value follows its colon, the range of that value.
std::optional<std::pair<size_t, size_t>> tokenValueAt(const std::string& s, size_t keyEnd) {
  size_t colon = skipSpace(s, keyEnd);
  if (colon >= s.size() || s[colon] != ':') return std::nullopt;
  size_t from = skipSpace(s, colon + 1);
  size_t to = skipValue(s, from);
  while (to > from && (s[to - 1] == ' ' || s[to - 1] == '\n' || s[to - 1] == '\r' || s[to - 1] == '\t')) --to;
  return std::make_pair(from, to);
}

// The raw text's mask, for a payload that does not parse.
std::string maskTokenText(const std::string& text) {
  std::string out;
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] != '"') { out += text[i++]; continue; }
    size_t end = skipString(text, i);
    out.append(text, i, end - i);
    bool isKey = text.compare(i, end - i, "\"token\"") == 0;
    auto range = isKey ? tokenValueAt(text, end) : std::nullopt;
    if (range) {
      out.append(text, end, range->first - end);
      out += "\"***\"";
      end = range->second;
    }
    i = end;
  }
  return out;
}

}  // namespace

rt::Json maskTokenMembers(rt::Json v) {
  std::vector<rt::Json*> todo{&v};  // a walk of its own, so a deep payload needs no deep call stack
  while (!todo.empty()) {
    rt::Json* j = todo.back();
    todo.pop_back();
    if (j->is_object()) {
      for (auto& [key, member] : j->items()) {
        if (key == "token") member = "***";
        else todo.push_back(&member);
      }
    } else if (j->is_array()) {
      for (auto& item : *j) todo.push_back(&item);
    }
  }
  return v;
}

std::string maskTokens(const std::string& text) {
  if (auto obj = parsePayloadObject(text))
    return maskTokenMembers(std::move(*obj)).dump(-1, ' ', false, rt::Json::error_handler_t::replace);
  return maskTokenText(text);
}

std::string valueAsText(const rt::Json& v) {
  if (v.is_string()) return v.get<std::string>();
  if (v.is_number_integer()) return v.dump();
  if (v.is_null()) return "";
  if (!v.is_number()) return v.dump(-1, ' ', false, rt::Json::error_handler_t::replace);
  double d = v.get<double>();
  if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<long long>(d));
  return v.dump();
}
