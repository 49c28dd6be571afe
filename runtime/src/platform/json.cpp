// Bounded JSON: the nesting check ahead of the parser, an iterative depth count, and the file reader.
#include "rt/json.hpp"

#include <vector>

#include "files.hpp"

namespace rt {
namespace {

// Where the text first opens a container deeper than the limit, as "line L, column C"; "" when it never does.
std::string tooDeepAt(std::string_view text) {
  int depth = 0;
  bool inString = false;
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i < text.size(); ++i, ++column) {
    char c = text[i];
    if (c == '\n') line++, column = 0;
    if (inString) {
      if (c == '\\') ++i, ++column;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > kJsonMaxDepth) return "line " + std::to_string(line) + ", column " + std::to_string(column);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return "";
}

// The parser's message without its exception tag ("[json.exception.parse_error.101] ").
std::string parserMessage(const std::exception& e) {
  std::string what = e.what();
  if (what.rfind("[json.exception.", 0) == 0) {
    if (std::size_t close = what.find("] "); close != std::string::npos) what.erase(0, close + 2);
  }
  constexpr std::size_t kMost = 300;  // the parser quotes what it last read, which may be long
  if (what.size() > kMost) what = what.substr(0, kMost) + "...";
  return what;
}

}  // namespace

Json parseJsonText(std::string_view text, std::string& error) {
  if (std::string at = tooDeepAt(text); !at.empty()) {
    error = std::string(kJsonTooDeep) + " " + std::to_string(kJsonMaxDepth) + " at " + at;
    return Json::value_t::discarded;
  }
  try {
    return Json::parse(text);
  } catch (const Json::exception& e) {
    error = parserMessage(e);
    return Json::value_t::discarded;
  }
}

Json parseJsonText(std::string_view text) {
  if (!tooDeepAt(text).empty()) return Json::value_t::discarded;
  return Json::parse(text, nullptr, /*allow_exceptions=*/false);
}

int jsonDepth(const Json& v) {
  int deepest = 0;
  std::vector<std::pair<const Json*, int>> todo{{&v, 0}};
  while (!todo.empty()) {
    auto [j, depth] = todo.back();
    todo.pop_back();
    if (!j->is_structured()) continue;
    deepest = std::max(deepest, depth + 1);
    for (const Json& child : *j) todo.emplace_back(&child, depth + 1);
  }
  return deepest;
}

bool dumpJsonText(const Json& v, std::string& out, int indent) {
  out.clear();
  if (jsonDepth(v) > kJsonMaxDepth) return false;
  out = v.dump(indent, ' ', false, Json::error_handler_t::replace);
  return true;
}

JsonFile readJsonFile(const std::string& path, Json& out, std::string& why) {
  out = nullptr;
  std::string text;
  switch (files::readWhole(path, kJsonMaxFileBytes, text, why)) {
    case files::Read::Missing: return JsonFile::Missing;
    case files::Read::Failed: return JsonFile::Unreadable;
    case files::Read::Refused: return JsonFile::Damaged;
    case files::Read::Ok: break;
  }
  out = parseJsonText(text, why);
  if (!out.is_discarded()) return JsonFile::Ok;
  out = nullptr;
  return JsonFile::Damaged;
}

}  // namespace rt
