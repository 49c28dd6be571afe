// The art model: symbols with layered timelines, inline shapes, bitmaps and sound recipes, loaded from JSON.
#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace rt {

using Json = nlohmann::json;

/// Limits the loader holds the art to, so no file can exhaust the stack or memory when it is built or drawn.
constexpr int kMaxSymbolDepth = 64;      // symbols inside symbols (bitmaps of a symbol count as inside)
constexpr int kMaxBitmapSide = 4096;     // a bitmap's width and height
constexpr std::size_t kMaxTextChars = 1000;  // characters of a text shape

/// RGBA colour, 0xRRGGBBAA.
using Colour = unsigned int;

enum class ShapeKind { Rect, Ellipse, Polygon, Line, Text, Bitmap };
enum class TextAlign { Left, Centre, Right };

struct ShapeDef {
  ShapeKind kind = ShapeKind::Rect;
  double x = 0, y = 0, w = 0, h = 0;  // box in the shape object's own coordinates
  double radius = 0;                   // rectangle corner radius
  std::vector<double> points;          // polygon and line: x0,y0,x1,y1,...
  std::optional<Colour> fill;
  std::optional<Colour> stroke;
  double strokeWidth = 1;
  // text
  std::string text;
  double size = 24;
  Colour colour = 0x333333ff;
  TextAlign align = TextAlign::Left;
  bool bold = false;
  bool wrap = false;  // wrap at w
  // bitmap
  std::string bitmap;
};

/// Display properties at one frame of a span. Unset members hold the previous key's value.
struct KeyDef {
  int frame = 1;
  std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
  std::optional<bool> visible;
};

struct SpanDef {
  int id = 0;
  std::string name;    // instance name, may be empty
  std::string symbol;  // symbol reference, or empty for an inline shape
  std::optional<ShapeDef> shape;
  int from = 1, to = 1;
  std::vector<KeyDef> keys;  // sorted by frame; the first is at `from`
  std::string mask;          // name of this instance's child that masks it
  std::optional<bool> mouseEnabled, mouseChildren, handCursor;
  bool tweened() const { return keys.size() > 1; }
};

struct LayerDef {
  std::string name;
  std::vector<SpanDef> spans;
};

struct SymbolDef {
  std::string name;
  std::string className;  // C++ class bound by registered name, may be empty
  std::string file;       // the art file it came from, for messages
  int frames = 1;
  std::map<std::string, int> labels;
  std::vector<int> stops;
  std::vector<LayerDef> layers;  // bottom to top
  /// The label of frame f or of the nearest labelled frame before it; empty when none.
  std::string labelAt(int f) const;
  int frameOf(const std::string& label) const;  // 0 when absent
  bool stopsAt(int f) const;
};

struct BitmapDef {
  std::string name;
  std::string file;    // image file relative to the assets folder, or
  std::string symbol;  // a symbol frame rendered at w x h
  int frame = 1;
  int w = 0, h = 0;
};

struct SoundDef {
  std::string name;
  Json recipe;  // synthesised at load, or {"file": path}
};

/// Every symbol, bitmap and sound of the loaded art files, resolved by name.
class ArtLibrary {
 public:
  const SymbolDef* symbol(const std::string& name) const;
  const BitmapDef* bitmap(const std::string& name) const;
  const SoundDef* sound(const std::string& name) const;
  const std::map<std::string, SymbolDef>& symbols() const { return symbols_; }
  const std::map<std::string, BitmapDef>& bitmaps() const { return bitmaps_; }
  const std::map<std::string, SoundDef>& sounds() const { return sounds_; }
  std::map<std::string, SymbolDef>& mutableSymbols() { return symbols_; }
  std::map<std::string, BitmapDef>& mutableBitmaps() { return bitmaps_; }
  std::map<std::string, SoundDef>& mutableSounds() { return sounds_; }
  std::string assetsDir;  // folder that bitmap and sound files are relative to
  long long bytes = 0;    // total size of the loaded files (the package's loading progress)

 private:
  std::map<std::string, SymbolDef> symbols_;
  std::map<std::string, BitmapDef> bitmaps_;
  std::map<std::string, SoundDef> sounds_;
};

/// Problems found while loading; each is one line naming file, symbol, layer and name.
struct ArtErrors {
  std::vector<std::string> lines;
  bool ok() const { return lines.empty(); }
};

/// Control characters (a name may hold an escaped "\n") written as escapes, so a message stays one line.
std::string oneLineText(std::string text);

/// Parses one art file into the library. Malformed input adds error lines, never throws.
void loadArtFile(const std::string& path, ArtLibrary& lib, ArtErrors& errors);
/// Parses art text (for tests); `file` names it in messages.
void loadArtText(const std::string& text, const std::string& file, ArtLibrary& lib, ArtErrors& errors);
/// Parses a sounds file: {"sounds": {name: recipe}}.
void loadSoundsFile(const std::string& path, ArtLibrary& lib, ArtErrors& errors);
/// Checks that every symbol, bitmap and class reference resolves.
void resolveArt(const ArtLibrary& lib, ArtErrors& errors);
/// Loads every *.json under assets/art plus assets/sounds.json and resolves them.
void loadAssets(const std::string& assetsDir, ArtLibrary& lib, ArtErrors& errors);

}  // namespace rt
