// Finds the Chinese font, lays text out in lines (wrapping at the box, aligned within it) and caches the
// rasterised pictures as textures.
#include "text_cache.hpp"

#include <cstdio>
#include <cstdlib>
#include <vector>

#include <fontconfig/fontconfig.h>

namespace rt::gfx {
namespace {

void noticeOnce(const std::string& msg) {
  static bool said = false;
  if (said) return;
  said = true;
  std::fprintf(stderr, "eighteen-rooms: %s\n", msg.c_str());
}

std::optional<FontFile> matchWithChinese(FcConfig* config, const char* name) {
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(name));
  if (!pat) return std::nullopt;
  FcConfigSubstitute(config, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  FcPattern* m = FcFontMatch(config, pat, &res);
  FcPatternDestroy(pat);
  if (!m) return std::nullopt;
  std::optional<FontFile> out;
  FcChar8* file = nullptr;
  FcCharSet* chars = nullptr;
  int index = 0;
  if (FcPatternGetString(m, FC_FILE, 0, &file) == FcResultMatch &&
      FcPatternGetCharSet(m, FC_CHARSET, 0, &chars) == FcResultMatch && FcCharSetHasChar(chars, 0x4E2D)) {
    FcPatternGetInteger(m, FC_INDEX, 0, &index);
    out = FontFile{reinterpret_cast<const char*>(file), index};
  }
  FcPatternDestroy(m);
  return out;
}

size_t utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

std::vector<std::string> codepoints(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    size_t n = std::min(utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

int widthOf(TTF_Font* f, const std::string& s) {
  int w = 0, h = 0;
  if (s.empty() || TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

// Greedy wrapping: break at the last space of a Latin run, else before the character that overflows.
void wrapParagraph(TTF_Font* f, const std::string& para, int maxW, std::vector<std::string>& lines) {
  std::string line;
  for (const std::string& cp : codepoints(para)) {
    if (line.empty() || widthOf(f, line + cp) <= maxW) {
      line += cp;
      continue;
    }
    size_t sp = cp.size() == 1 ? line.rfind(' ') : std::string::npos;
    if (sp != std::string::npos && sp > 0) {
      lines.push_back(line.substr(0, sp));
      line = line.substr(sp + 1) + cp;
    } else {
      lines.push_back(line);
      line = cp == " " ? "" : cp;
    }
  }
  lines.push_back(line);
}

std::vector<std::string> layoutLines(TTF_Font* f, const std::string& text, int wrapW) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (wrapW > 0) wrapParagraph(f, para, wrapW, lines);
    else lines.push_back(para);
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

int alignedX(TextAlign a, int space) {
  if (a == TextAlign::Centre) return space / 2;
  if (a == TextAlign::Right) return space;
  return 0;
}

// Each line rasterised and copied into one w x h picture, aligned within its width.
SDL_Surface* composeLines(TTF_Font* f, const std::vector<std::string>& lines, int w, int h, TextAlign a, SDL_Color fg) {
  SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!all) return nullptr;
  int skip = TTF_FontLineSkip(f);
  for (size_t i = 0; i < lines.size(); ++i) {
    SDL_Surface* s = lines[i].empty() ? nullptr : TTF_RenderUTF8_Blended(f, lines[i].c_str(), fg);
    if (!s) continue;
    SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);  // lines never overlap: copy, keeping their alpha
    SDL_Rect at{alignedX(a, w - s->w), skip * static_cast<int>(i), s->w, s->h};
    SDL_BlitSurface(s, nullptr, all, &at);
    SDL_FreeSurface(s);
  }
  return all;
}

}  // namespace

std::optional<FontFile> findCjkFont() {
  if (const char* env = std::getenv("ER_FONT"); env && *env) return FontFile{env, 0};
  // A configuration of our own, destroyed after the look-up, leaves nothing of fontconfig behind.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return std::nullopt;
  auto found = matchWithChinese(config, "WenQuanYi Micro Hei");
  if (!found) found = matchWithChinese(config, ":lang=zh-cn");
  FcConfigDestroy(config);
  return found;
}

TextCache::TextCache(SDL_Renderer* r) : r_(r) {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    noticeOnce(std::string("text is not drawn: the font library failed to start: ") + TTF_GetError());
    return;
  }
  font_ = findCjkFont();
  if (!font_) noticeOnce("no Chinese font found through fontconfig (install fonts-wqy-microhei); text is not drawn");
  else font(24, false);  // opening one size now reports a broken font file at start, not mid-game
}

TextCache::~TextCache() {
  for (auto& [k, p] : cache_)
    if (p.texture) SDL_DestroyTexture(p.texture);
  for (auto& [k, f] : fonts_)
    if (f) TTF_CloseFont(f);
}

TTF_Font* TextCache::font(int px, bool bold) {
  auto it = fonts_.find({px, bold});
  if (it != fonts_.end()) return it->second;
  TTF_Font* f = TTF_OpenFontIndex(font_->path.c_str(), px, font_->index);
  if (!f) {
    noticeOnce("text is not drawn: cannot open the font " + font_->path + ": " + TTF_GetError());
    font_.reset();
    return nullptr;
  }
  if (bold) TTF_SetFontStyle(f, TTF_STYLE_BOLD);
  fonts_[{px, bold}] = f;
  return f;
}

const TextPicture* TextCache::get(const TextKey& k, long long frame) {
  if (!font_) return nullptr;
  auto it = cache_.find(k);
  if (it == cache_.end()) {
    TextPicture p = make(k);
    if (!font_) return nullptr;
    it = cache_.emplace(k, p).first;
  }
  it->second.lastUsed = frame;
  return &it->second;
}

TextPicture TextCache::make(const TextKey& k) {
  TextPicture pic;
  TTF_Font* f = font(k.px, k.bold);
  if (!f) return pic;
  std::vector<std::string> lines = layoutLines(f, k.text, k.wrap ? k.boxPx : 0);
  int widest = 0;
  for (const auto& l : lines) widest = std::max(widest, widthOf(f, l));
  pic.w = std::max(widest, k.boxPx);
  pic.h = TTF_FontLineSkip(f) * static_cast<int>(lines.size());
  pic.offsetX = alignedX(k.align, k.boxPx - pic.w);
  ++rasterised_;
  if (widest == 0) return pic;
  SDL_Color fg{static_cast<Uint8>(k.colour >> 24), static_cast<Uint8>(k.colour >> 16), static_cast<Uint8>(k.colour >> 8), 255};
  SDL_Surface* all = composeLines(f, lines, pic.w, pic.h, k.align, fg);
  if (!all) return pic;
  pic.texture = SDL_CreateTextureFromSurface(r_, all);
  SDL_FreeSurface(all);
  if (pic.texture) SDL_SetTextureBlendMode(pic.texture, SDL_BLENDMODE_BLEND);
  return pic;
}

void TextCache::evict(long long before) {
  for (auto it = cache_.begin(); it != cache_.end();) {
    if (it->second.lastUsed >= before) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    it = cache_.erase(it);
  }
}

}  // namespace rt::gfx
