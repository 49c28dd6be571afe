// The game's Chinese faces, found through fontconfig by family and weight, and opened per pixel size.
#pragma once
#include <optional>
#include <string>
#include <utility>

#include <SDL_ttf.h>

namespace rt::gfx {

/// A font file and face index.
struct FontFile {
  std::string path;
  int index = 0;
  bool operator==(const FontFile& o) const { return path == o.path && index == o.index; }
};

/// A regular face and, when the family has a real one, its bold face.
struct FontFaces {
  std::string family;
  FontFile regular;
  std::optional<FontFile> bold;
};

/// The families tried in order; the first with Chinese characters wins, else any Chinese font.
inline constexpr const char* kCjkFamilies[] = {"Noto Sans CJK SC", "WenQuanYi Micro Hei"};

/// The faces for the game's text: $ER_FONT (and $ER_FONT_BOLD) if set, else the first of kCjkFamilies
/// that fontconfig has, with the same family's bold face. None when no Chinese font is found.
std::optional<FontFaces> findCjkFaces();

/// The regular and the bold face, each opened once and set to the pixel size asked for (a face opened per
/// size holds its own copy of the font's tables, a megabyte or more for a Chinese font); a missing bold
/// uses the regular face (said once).
class FontSet {
 public:
  FontSet();
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  /// False when there is no usable font (none found, the library failed, or a file would not open).
  bool ok() const { return faces_.has_value(); }
  const std::optional<FontFaces>& faces() const { return faces_; }
  /// The face at `px`, valid until the next call; null when there is no usable font.
  TTF_Font* get(int px, bool bold);

 private:
  TTF_Font* open(const FontFile& file, int px);

  std::optional<FontFaces> faces_;
  struct Face {
    TTF_Font* font = nullptr;
    int px = 0;
  };
  Face regular_, bold_;
};

}  // namespace rt::gfx
