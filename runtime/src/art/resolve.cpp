// Cross-file checks once every file is loaded: references by name, files on disk, and symbols inside themselves.
#include <filesystem>
#include <set>

#include "reader.hpp"

namespace rt {

namespace {

using art::Where;

// An unnamed layer goes by its place counted from one, so the layer at index 1 reads "#2".
std::string layerName(const LayerDef& layer, size_t index) {
  return layer.name.empty() ? art::numbered("#", index + 1) : layer.name;
}

std::string spanName(const SpanDef& span) { return span.name.empty() ? "span " + std::to_string(span.id) : span.name; }

bool hasInstance(const SymbolDef& sym, const std::string& name) {
  for (const auto& layer : sym.layers)
    for (const auto& span : layer.spans)
      if (span.name == name) return true;
  return false;
}

// An empty symbol, mask or bitmap name means no reference at all, so only a non-empty name that
// fails its lookup becomes a line.
void checkSpan(const ArtLibrary& lib, const SpanDef& span, const Where& at, ArtErrors& errors) {
  auto fail = [&](const std::string& problem) { errors.lines.push_back(at.line(problem)); };
  const SymbolDef* ref = span.symbol.empty() ? nullptr : lib.symbol(span.symbol);
  if (!span.symbol.empty() && !ref) fail("unknown symbol \"" + span.symbol + "\"");
  // The mask is sought inside the symbol the span shows. With that symbol unknown there is nowhere
  // to look, so the span gets the one line about the symbol and none about the mask.
  if (ref && !span.mask.empty() && !hasInstance(*ref, span.mask))
    fail("mask \"" + span.mask + "\" is not an instance in symbol " + span.symbol);
  if (span.shape && span.shape->kind == ShapeKind::Bitmap && !span.shape->bitmap.empty() &&
      !lib.bitmap(span.shape->bitmap))
    fail("shape: unknown bitmap \"" + span.shape->bitmap + "\"");
}

void checkSymbols(const ArtLibrary& lib, ArtErrors& errors) {
  for (const auto& [name, sym] : lib.symbols()) {
    for (size_t l = 0; l < sym.layers.size(); ++l) {
      Where at{sym.file, name, layerName(sym.layers[l], l), "", ""};
      for (const auto& span : sym.layers[l].spans) {
        // `at` is built once per layer and only its name changes from span to span, so checkSpan
        // must format its lines before the next turn of the loop.
        at.name = spanName(span);
        checkSpan(lib, span, at, errors);
      }
    }
  }
}

bool fileMissing(const ArtLibrary& lib, const std::string& path) {
  if (lib.assetsDir.empty()) return false;  // no folder to look in (a check of loose files)
  std::error_code ec;
  // With the error_code overload a failing file system query gives false instead of throwing, so
  // an unreadable path counts as missing, and so does a folder.
  return !std::filesystem::is_regular_file(std::filesystem::path(lib.assetsDir) / path, ec);
}

void checkBitmaps(const ArtLibrary& lib, ArtErrors& errors) {
  for (const auto& [name, b] : lib.bitmaps()) {
    Where at{art::originOf(lib, "bitmap", name), "", "", "bitmap " + name, ""};
    const SymbolDef* sym = b.symbol.empty() ? nullptr : lib.symbol(b.symbol);
    if (!b.symbol.empty() && !sym) errors.lines.push_back(at.line("unknown symbol \"" + b.symbol + "\""));
    // Frames count from one, so the last frame is still inside: with 4 frames, 4 passes and 5 is
    // reported.
    if (sym && b.frame > sym->frames)
      errors.lines.push_back(at.line("frame " + std::to_string(b.frame) + " is outside symbol " + b.symbol +
                                     "'s frames 1.." + std::to_string(sym->frames)));
    if (!b.file.empty() && fileMissing(lib, b.file))
      errors.lines.push_back(at.line("file \"" + b.file + "\" not found in " + lib.assetsDir));
  }
}

void checkSounds(const ArtLibrary& lib, ArtErrors& errors) {
  for (const auto& [name, s] : lib.sounds()) {
    auto file = s.recipe.find("file");
    // The kind is tested before get, which would throw on a member that is not a string. A recipe
    // without a text "file" has nothing on disk to check here.
    if (file == s.recipe.end() || !file->is_string() || !fileMissing(lib, file->get<std::string>())) continue;
    Where at{art::originOf(lib, "sound", name), "", "", "sound " + name, ""};
    errors.lines.push_back(at.line("file \"" + file->get<std::string>() + "\" not found in " + lib.assetsDir));
  }
}

}  // namespace

// Needs the whole library loaded, or a name defined in a later file would be reported as unknown.
// Lines already in `errors` stay as they are: `before` marks where this pass begins, and only
// lines from there on are put through keepOneLine.
void resolveArt(const ArtLibrary& lib, ArtErrors& errors) {
  const std::size_t before = errors.lines.size();
  checkSymbols(lib, errors);
  checkBitmaps(lib, errors);
  checkSounds(lib, errors);
  art::checkCycles(lib, errors);
  art::keepOneLine(errors, before);
}

namespace art {

void completeBitmapSizes(ArtLibrary& lib) {
  for (auto& [name, sym] : lib.mutableSymbols())
    for (auto& layer : sym.layers)
      for (auto& span : layer.spans) {
        if (!span.shape || span.shape->kind != ShapeKind::Bitmap) continue;
        const BitmapDef* b = lib.bitmap(span.shape->bitmap);
        if (!b) continue;
        // Width and height are filled in separately: a shape of 40 by 0 on a bitmap of 100 by 50
        // becomes 40 by 50.
        if (span.shape->w <= 0) span.shape->w = b->w;
        if (span.shape->h <= 0) span.shape->h = b->h;
      }
}

}  // namespace art

}  // namespace rt
