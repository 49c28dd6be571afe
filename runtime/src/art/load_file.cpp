// Art and sound files into the library: symbols, bitmaps and sound recipes, and the whole assets folder.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "reader.hpp"

namespace rt {

namespace {

namespace fs = std::filesystem;
using art::Reader;
using art::Node;
using art::Where;
using art::inQuotes;

// Returns nullopt after reporting a path that is a folder or cannot be opened. An empty file is no
// error here: it comes back as an empty string, and the parser judges it.
std::optional<std::string> readWhole(const std::string& path, ArtErrors& errors) {
  std::error_code ec;
  // Tested before opening, because on some platforms a stream opens on a folder without complaint
  // and then yields no bytes, which would look like an empty file.
  if (fs::is_directory(path, ec)) {
    errors.lines.push_back(path + ": is a folder, not a file");
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    errors.lines.push_back(path + ": cannot be read");
    return std::nullopt;
  }
  std::ostringstream s;
  s << in.rdbuf();
  return std::move(s).str();
}

// Problems are reported but do not stop the read, so one load shows them together. A bitmap is
// left out of the library just when its definition is not an object or its name is already taken.
void loadBitmap(const std::string& name, Node j, const std::string& file, ArtLibrary& lib,
                ArtErrors& errors) {
  Where at{file, "", "", "bitmap " + name, ""};
  Reader r(j, at, errors);
  if (!r.isObject("a bitmap")) return;
  r.allowOnly({"file", "symbol", "frame", "w", "h"});
  BitmapDef b;
  b.name = name;
  // An empty string counts as not given, so "file": "" with a symbol is accepted as a symbol
  // bitmap.
  bool hasFile = r.text("file", b.file) && !b.file.empty();
  bool hasSymbol = r.text("symbol", b.symbol) && !b.symbol.empty();
  // Equal flags mean both or neither were given; the inner test picks which of the two messages
  // fits.
  if (hasFile == hasSymbol) r.error(hasFile ? "has both \"file\" and \"symbol\": give one" : "needs a \"file\" or a \"symbol\"");
  if (hasFile) b.symbol.clear();  // reported above; the file is kept so shapes naming it still resolve
  if (r.integer("frame", b.frame) && b.frame < 1) r.error("\"frame\" must be at least 1");
  if (hasFile && r.has("frame")) r.error("\"frame\" is for a symbol's picture, not a file");
  // Walks both sizes through pointers into b. A missing or mistyped size leaves the field at its
  // default.
  for (auto [key, out] : {std::pair{"w", &b.w}, std::pair{"h", &b.h}}) {
    if (!r.has(key)) r.error("needs a size " + inQuotes(key));
    else if (r.integer(key, *out) && *out < 1) r.error(inQuotes(key) + " must be at least 1");
  }
  // The message is built before the clamp, so it shows the size as written while the stored bitmap
  // stays within the limit.
  if (b.w > kMaxBitmapSide || b.h > kMaxBitmapSide) {
    const std::string most = std::to_string(kMaxBitmapSide);
    r.error("size " + std::to_string(b.w) + " x " + std::to_string(b.h) + " is larger than " + most + " x " + most);
    b.w = std::min(b.w, kMaxBitmapSide), b.h = std::min(b.h, kMaxBitmapSide);
  }
  // The first definition wins. The check must come before noteOrigin, which would otherwise
  // overwrite the earlier file and make this message name the current one.
  if (lib.bitmap(name)) return r.error("defined twice (also in " + art::originOf(lib, "bitmap", name) + ")");
  art::noteOrigin(lib, "bitmap", name, file);
  lib.mutableBitmaps()[name] = std::move(b);
}

// Unlike bitmaps and sounds, a symbol carries its own file, so the "defined twice" message needs
// no entry in the origin table.
void loadSymbols(Node symbols, const std::string& file, ArtLibrary& lib, ArtErrors& errors) {
  for (std::size_t i = 0; i < symbols.size(); ++i) {
    std::string name(symbols.keyAt(i));
    if (const SymbolDef* old = lib.symbol(name)) {
      errors.lines.push_back(file + ": symbol " + name + ": defined twice (also in " + old->file + ")");
      continue;
    }
    SymbolDef sym;
    // Name and file must be set before loadSymbol, which builds the location part of its messages
    // from them.
    sym.name = name;
    sym.file = file;
    art::loadSymbol(symbols.at(i), sym, errors);
    // Stored even if loadSymbol reported errors, with whatever could be read.
    lib.mutableSymbols()[name] = std::move(sym);
  }
}

// The members of a top-level object, each checked to be an object itself.
Node section(Reader& r, const char* key) {
  // An absent section and one of the wrong kind both come back as an absent node, but just the
  // second is reported. Callers can then test the result or loop over its size without a check of
  // their own.
  Node v = r.get(key);
  if (v && !v.isObject()) {
    r.error(inQuotes(key) + " must be an object of name to definition");
    return {};
  }
  return v;
}

// Checks little of the recipe: it must be an object, and "file", if given, a string. The value
// read into path is not used further; reading it is what triggers the type message.
void loadSound(const std::string& name, Node recipe, const std::string& file, ArtLibrary& lib,
               ArtErrors& errors) {
  Where at{file, "", "", "sound " + name, ""};
  Reader r(recipe, at, errors);
  if (!r.isObject("a sound recipe")) return;
  std::string path;
  r.text("file", path);
  if (lib.sound(name)) return r.error("defined twice (also in " + art::originOf(lib, "sound", name) + ")");
  art::noteOrigin(lib, "sound", name, file);
  // Converted to a general JSON value because the node points into a Doc that ends with
  // readSoundsFile, while the library entry lives on.
  lib.mutableSounds()[name] = SoundDef{name, recipe.toJson()};
}

// The folder's *.json files in name order, so load order and messages do not depend on the file system.
std::vector<fs::path> jsonFiles(const fs::path& dir, ArtErrors& errors) {
  // Subfolders are not entered, and the extension must match in case, so "a.JSON" is passed over.
  // If listing fails part way, the files found so far are still returned.
  std::vector<fs::path> files;
  try {
    for (const auto& e : fs::directory_iterator(dir))
      if (e.path().extension() == ".json" && !e.is_directory()) files.push_back(e.path());
  } catch (const fs::filesystem_error& e) {
    errors.lines.push_back(dir.string() + ": cannot be listed (" + e.code().message() + ")");
  }
  // The order decides which definition wins: with a name in both a.json and b.json, a.json is kept
  // and b.json gets the message.
  std::sort(files.begin(), files.end());
  return files;
}

void readArtText(const std::string& text, const std::string& file, ArtLibrary& lib, ArtErrors& errors) {
  // Counted before parsing, so text that fails to parse still adds to the total.
  lib.bytes += static_cast<long long>(text.size());
  // The document views the text in place, so text must stay alive and unchanged until this
  // function returns.
  art::Doc doc;
  if (!art::parseJson(text, file, doc, errors)) return;
  Where at{file, "", "", "", ""};
  Reader r(doc.root(), at, errors);
  if (!r.isObject("an art file")) return;
  r.allowOnly({"symbols", "bitmaps"});
  if (Node symbols = section(r, "symbols")) loadSymbols(symbols, file, lib, errors);
  Node bitmaps = section(r, "bitmaps");
  for (std::size_t i = 0; i < bitmaps.size(); ++i) loadBitmap(std::string(bitmaps.keyAt(i)), bitmaps.at(i), file, lib, errors);
}

void readSoundsFile(const std::string& path, ArtLibrary& lib, ArtErrors& errors) {
  auto text = readWhole(path, errors);
  if (!text) return;
  lib.bytes += static_cast<long long>(text->size());
  art::Doc doc;
  if (!art::parseJson(*text, path, doc, errors)) return;
  Where at{path, "", "", "", ""};
  Reader r(doc.root(), at, errors);
  if (!r.isObject("a sounds file")) return;
  r.allowOnly({"sounds"});
  // Here the section is required, whereas an art file may leave out symbols, bitmaps or both.
  if (!r.has("sounds")) return r.error("needs \"sounds\"");
  Node sounds = section(r, "sounds");
  for (std::size_t i = 0; i < sounds.size(); ++i) loadSound(std::string(sounds.keyAt(i)), sounds.at(i), path, lib, errors);
}

}  // namespace

void loadArtText(const std::string& text, const std::string& file, ArtLibrary& lib, ArtErrors& errors) {
  // Remembers where this load's messages begin, so that keepOneLine rewrites those lines and
  // leaves earlier ones alone. Names quoted from the file may hold line breaks.
  const std::size_t before = errors.lines.size();
  readArtText(text, file, lib, errors);
  art::keepOneLine(errors, before);
}

void loadSoundsFile(const std::string& path, ArtLibrary& lib, ArtErrors& errors) {
  const std::size_t before = errors.lines.size();
  readSoundsFile(path, lib, errors);
  art::keepOneLine(errors, before);
}

void loadArtFile(const std::string& path, ArtLibrary& lib, ArtErrors& errors) {
  const std::size_t before = errors.lines.size();
  if (auto text = readWhole(path, errors)) readArtText(*text, path, lib, errors);
  art::keepOneLine(errors, before);
}

// Problems are gathered in errors, and loading goes on past a bad file or a missing art folder.
void loadAssets(const std::string& assetsDir, ArtLibrary& lib, ArtErrors& errors) {
  lib.assetsDir = assetsDir;
  fs::path artDir = fs::path(assetsDir) / "art";
  // The error_code forms of the file system calls do not throw on a failed query; it simply counts
  // as "not there".
  std::error_code ec;
  if (!fs::is_directory(artDir, ec)) {
    errors.lines.push_back(artDir.string() + ": the art folder is missing");
  } else {
    for (const auto& f : jsonFiles(artDir, errors)) loadArtFile(f.string(), lib, errors);
  }
  fs::path sounds = fs::path(assetsDir) / "sounds.json";
  // A missing sounds.json is accepted without a message.
  if (fs::exists(sounds, ec)) loadSoundsFile(sounds.string(), lib, errors);
  // Both closing steps run after the last file, since a bitmap may name a symbol that a later file
  // defines.
  art::completeBitmapSizes(lib);
  resolveArt(lib, errors);
}

}  // namespace rt
