// JSON text to a document, with syntax errors and members given twice as message lines.
#include "reader.hpp"

namespace rt::art {

namespace {

// A name twice in a top-level section is a definition twice; elsewhere the member's path says where.
std::string duplicateLine(const std::string& file, const std::string& path, const std::string& key) {
  static const std::map<std::string, std::string> kinds = {
      {"/symbols", "symbol"}, {"/bitmaps", "bitmap"}, {"/sounds", "sound"}};
  auto kind = kinds.find(path);
  if (kind != kinds.end()) return file + ": " + kind->second + " " + key + ": defined twice in this file";
  return file + ": " + (path.empty() ? "/" : path) + ": member " + inQuotes(key) + " given twice";
}

}  // namespace

bool parseJson(std::string_view text, const std::string& file, Doc& doc, ArtErrors& errors) {
  std::string error;
  bool ok = doc.parse(text, error);
  for (const auto& [path, key] : doc.duplicates) errors.lines.push_back(duplicateLine(file, path, key));
  if (!ok) errors.lines.push_back(file + ": " + error);
  return ok;
}

}  // namespace rt::art
