// Rooms' art read when first needed: each room file is indexed by the names it defines (a quick scan of
// its text), and read, resolved and checked on the first look-up of one of them.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "rt/art.hpp"

namespace rt {
namespace art {
void completeBitmapSizes(ArtLibrary& lib);
}  // namespace art

namespace {

namespace fs = std::filesystem;

// The keys of the top-level "symbols" and "bitmaps" objects, found by counting brackets outside strings.
std::vector<std::string> definedNames(const std::string& t) {
  std::vector<std::string> out;
  std::string section;
  int depth = 0;
  for (size_t i = 0; i < t.size(); ++i) {
    char c = t[i];
    if (c == '{' || c == '[') ++depth;
    if (c == '}' || c == ']') --depth;
    if (c != '"') continue;
    size_t j = i + 1;
    while (j < t.size() && t[j] != '"') j += t[j] == '\\' ? 2 : 1;
    std::string word = t.substr(i + 1, j - i - 1);
    size_t k = j + 1;
    while (k < t.size() && std::isspace(static_cast<unsigned char>(t[k]))) ++k;
    if (k < t.size() && t[k] == ':') {
      if (depth == 1) section = word;
      else if (depth == 2 && (section == "symbols" || section == "bitmaps") && word.rfind("//", 0) != 0) out.push_back(word);
    }
    i = j;
  }
  return out;
}

std::string readText(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool isRoomFile(const fs::path& p) {
  static const std::regex room("room[0-9][0-9]\\.json");
  return std::regex_match(p.filename().string(), room);
}

// Reads one deferred file into the library and resolves what it brought; problems are told, not thrown.
void loadLater(ArtLibrary& lib, const std::string& file) {
  ArtErrors errors;
  long long before = lib.bytes;
  loadArtFile(file, lib, errors);
  lib.bytes = before;  // already counted when the file was indexed
  art::completeBitmapSizes(lib);
  resolveArt(lib, errors);
  for (const auto& line : errors.lines) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

void ArtLibrary::deferNames(const std::vector<std::string>& names, const std::string& file) {
  for (const auto& n : names) deferred_.emplace(n, file);
}

bool ArtLibrary::defersFile(const std::string& file) const {
  for (const auto& [n, f] : deferred_)
    if (f == file) return true;
  return false;
}

bool ArtLibrary::loadDeferred(const std::string& name) const {
  auto it = deferred_.find(name);
  if (it == deferred_.end() || !loader_ || holding_ > 0) return false;
  std::string file = it->second;
  for (auto i = deferred_.begin(); i != deferred_.end();) i = i->second == file ? deferred_.erase(i) : std::next(i);
  loader_(file);  // may look further names up, each file at most once
  return true;
}

void ArtLibrary::loadAllDeferred() const {
  while (!deferred_.empty()) loadDeferred(deferred_.begin()->first);
}

void loadAssetsRoomsWhenNeeded(const std::string& assetsDir, ArtLibrary& lib, ArtErrors& errors) {
  fs::path artDir = fs::path(assetsDir) / "art";
  std::error_code ec;
  std::vector<fs::path> rooms;
  if (fs::is_directory(artDir, ec))
    for (const auto& e : fs::directory_iterator(artDir, ec))
      if (isRoomFile(e.path())) rooms.push_back(e.path());
  lib.setDeferredLoader([&lib](const std::string& file) { loadLater(lib, file); });
  for (const auto& p : rooms) {
    std::string text = readText(p);
    lib.bytes += static_cast<long long>(text.size());
    lib.deferNames(definedNames(text), p.string());
  }
  loadAssets(assetsDir, lib, errors);
}

}  // namespace rt
