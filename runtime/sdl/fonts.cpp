// Finds the regular and bold Chinese faces through fontconfig and opens them at the sizes text asks for.
#include "fonts.hpp"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <strings.h>

#include <fontconfig/fontconfig.h>

namespace rt::gfx {
namespace {

// Every renderer has its own font set; the process says each thing once.
void noticeOnce(const std::string& msg) {
  static std::set<std::string> said;
  if (said.insert(msg).second) std::fprintf(stderr, "eighteen-rooms: %s\n", msg.c_str());
}

struct Match {
  FontFile file;
  std::string family;
  bool synthetic = false;  // fontconfig would embolden a regular face
};

bool hasFamily(FcPattern* m, const char* family) {
  FcChar8* f = nullptr;
  for (int i = 0; FcPatternGetString(m, FC_FAMILY, i, &f) == FcResultMatch; ++i)
    if (strcasecmp(reinterpret_cast<const char*>(f), family) == 0) return true;
  return false;
}

std::optional<Match> readMatch(FcPattern* m, const char* family) {
  FcChar8* file = nullptr;
  FcChar8* first = nullptr;
  FcCharSet* chars = nullptr;
  if (FcPatternGetString(m, FC_FILE, 0, &file) != FcResultMatch || FcPatternGetString(m, FC_FAMILY, 0, &first) != FcResultMatch ||
      FcPatternGetCharSet(m, FC_CHARSET, 0, &chars) != FcResultMatch || !FcCharSetHasChar(chars, 0x4E2D))
    return std::nullopt;
  if (family && !hasFamily(m, family)) return std::nullopt;  // fontconfig answers its nearest family otherwise
  Match out;
  out.file.path = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(m, FC_INDEX, 0, &out.file.index);
  out.family = family ? family : reinterpret_cast<const char*>(first);
  FcBool embolden = FcFalse;
  out.synthetic = FcPatternGetBool(m, FC_EMBOLDEN, 0, &embolden) == FcResultMatch && embolden;
  return out;
}

// The best face of `family` (or of any font for Chinese, when null) at `weight`.
std::optional<Match> match(FcConfig* config, const char* family, int weight) {
  FcPattern* pat = FcPatternCreate();
  if (family) FcPatternAddString(pat, FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
  else FcPatternAddString(pat, FC_LANG, reinterpret_cast<const FcChar8*>("zh-cn"));
  FcPatternAddInteger(pat, FC_WEIGHT, weight);
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  FcPattern* m = FcFontMatch(config, pat, &res);
  FcPatternDestroy(pat);
  if (!m) return std::nullopt;
  auto out = readMatch(m, family);
  FcPatternDestroy(m);
  return out;
}

std::optional<FontFaces> facesFrom(FcConfig* config) {
  std::optional<Match> regular;
  for (const char* family : kCjkFamilies)
    if ((regular = match(config, family, FC_WEIGHT_REGULAR))) break;
  if (!regular) regular = match(config, nullptr, FC_WEIGHT_REGULAR);
  if (!regular) return std::nullopt;
  FontFaces faces{regular->family, regular->file, std::nullopt};
  auto bold = match(config, regular->family.c_str(), FC_WEIGHT_BOLD);
  if (bold && !bold->synthetic && !(bold->file == regular->file)) faces.bold = bold->file;
  return faces;
}

std::optional<FontFaces> fromEnvironment() {
  const char* regular = std::getenv("ER_FONT");
  if (!regular || !*regular) return std::nullopt;
  FontFaces faces{"", FontFile{regular, 0}, std::nullopt};
  if (const char* bold = std::getenv("ER_FONT_BOLD"); bold && *bold) faces.bold = FontFile{bold, 0};
  return faces;
}

}  // namespace

std::optional<FontFaces> findCjkFaces() {
  if (auto env = fromEnvironment()) return env;
  // A configuration of our own, destroyed after the look-up, leaves nothing of fontconfig behind.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  auto faces = facesFrom(config);
  FcConfigDestroy(config);
  return faces;
}

FontSet::FontSet() {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    noticeOnce(std::string("text is not drawn: the font library failed to start: ") + TTF_GetError());
    return;
  }
  faces_ = findCjkFaces();
  if (!faces_) {
    noticeOnce("no Chinese font found through fontconfig (install fonts-noto-cjk); text is not drawn");
    return;
  }
  if (!faces_->bold) noticeOnce("no bold face of " + (faces_->family.empty() ? faces_->regular.path : faces_->family) +
                                "; bold text uses the regular face");
  get(24, false);  // opening one size now reports a broken font file at start, not mid-game
}

FontSet::~FontSet() {
  for (Face* face : {&regular_, &bold_})
    if (face->font) TTF_CloseFont(face->font);
}

TTF_Font* FontSet::get(int px, bool bold) {
  if (!faces_) return nullptr;
  bold = bold && faces_->bold;
  Face& face = bold ? bold_ : regular_;
  if (face.font) {
    if (face.px != px && TTF_SetFontSize(face.font, px) == 0) face.px = px;
    if (face.px == px) return face.font;
    TTF_CloseFont(face.font);  // a size the face refused: open it afresh at that size
    face.font = nullptr;
  }
  TTF_Font* f = open(bold ? *faces_->bold : faces_->regular, px);
  if (!f && bold) {
    noticeOnce("cannot open the bold face " + faces_->bold->path + ": " + TTF_GetError() + "; bold text uses the regular face");
    faces_->bold.reset();
    return get(px, false);
  }
  if (!f) {
    noticeOnce("text is not drawn: cannot open the font " + faces_->regular.path + ": " + TTF_GetError());
    faces_.reset();
    return nullptr;
  }
  face = {f, px};
  return f;
}

TTF_Font* FontSet::open(const FontFile& file, int px) {
  return TTF_OpenFontIndex(file.path.c_str(), px, file.index);
}

}  // namespace rt::gfx
