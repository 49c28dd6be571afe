// Bounded JSON for every reader of outside text: a nesting limit, a file size limit, one-line errors.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "rt/art.hpp"

namespace rt {

/// The deepest nesting of arrays and objects any reader accepts; deeper text is refused before parsing,
/// so neither reading nor writing a value back can run out of stack.
constexpr int kJsonMaxDepth = 256;
/// The largest JSON file any reader reads (the record, the services scenario, the hints).
constexpr std::size_t kJsonMaxFileBytes = std::size_t{16} << 20;

/// How the error of text nested deeper than the limit begins.
inline constexpr std::string_view kJsonTooDeep = "nested deeper than";

/// Parses JSON text. On failure the value is discarded and `error` holds one line: "nested deeper than
/// 256 ..." or the parser's own message.
Json parseJsonText(std::string_view text, std::string& error);
/// The same without the message; it raises no exception inside, so it is cheap on text that is not JSON.
Json parseJsonText(std::string_view text);
/// Nesting depth of a value: 0 for a scalar, 1 for [] or {}; counted without recursion.
int jsonDepth(const Json& v);
/// The value as JSON text (bytes that are not UTF-8 replaced); false, with `out` empty, when the value is
/// nested deeper than kJsonMaxDepth.
bool dumpJsonText(const Json& v, std::string& out, int indent = -1);

enum class JsonFile {
  Ok,          // read and parsed
  Missing,     // no such file
  Unreadable,  // it exists but cannot be opened or read (permission, I/O): nothing is known about it
  Damaged      // not a regular file, larger than the limit, not JSON or nested too deep
};
/// Reads a JSON file of at most kJsonMaxFileBytes. Never blocks on a FIFO nor reads a device without end:
/// only a regular file is read. `why` is one line for Unreadable and Damaged.
JsonFile readJsonFile(const std::string& path, Json& out, std::string& why);

}  // namespace rt
