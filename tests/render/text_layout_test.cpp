// Line breaking by the Unicode rules, measured with the game's own face, and the bold face being a real
// bold one (its own outlines), with the regular face standing in when a family has none.
#include <cstdlib>

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include "../../runtime/sdl/fonts.hpp"
#include "../../runtime/sdl/text_layout.hpp"

namespace rt::gfx {
namespace {

using Lines = std::vector<std::string>;

// Checks line breaking, block layout and font faces against real fonts found by FontSet. The
// breaking tests pass breakLines a width function that measures with the loaded face, so expected
// lines depend on true glyph widths. The bold tests open the same font files directly with
// FreeType to compare outlines and ink, which shows that bold is not a thickened regular face. The
// last test compares the faces FontSet hands out with ones freshly opened at each size.
constexpr int kPx = 20;  // at 20 px every Chinese character and full-width mark is 20 px wide

TEST(LineBreaks, TableOfStringsAndWidths) {
  FontSet fonts;
  TTF_Font* f = fonts.get(kPx, false);
  ASSERT_NE(f, nullptr) << "no Chinese font";
  struct Case {
    const char* why;
    const char* text;
    int ems;  // box width in characters; 0: no wrapping
    // The comma case shows the pull-back: four characters fill the line and the comma would start
    // the next, so 四 moves down with it. The last-line rule works alike: six characters at width 5
    // would split 5 and 1, but become 4 and 2.
    Lines want;
  } cases[] = {
      {"fits exactly", "一二三四五", 5, {"一二三四五"}},
      {"a comma never starts a line", "一二三四，五六七八", 4, {"一二三", "四，五六", "七八"}},
      {"the before-play text", "看看房间的每个角落，找齐五颗糖果，做成糖果钥匙，打开门逃出去吧。", 13,
       {"看看房间的每个角落，找齐五", "颗糖果，做成糖果钥匙，打开", "门逃出去吧。"}},
      {"an opening bracket never ends a line", "一二三（四五）", 4, {"一二三", "（四五）"}},
      {"quotation marks stay with their words", "他说：“开门。”好", 5, {"他说：“开", "门。”好"}},
      {"!?;: never start a line", "真的吗？是的！", 3, {"真的", "吗？是", "的！"}},
      {"an ellipsis never starts a line", "等一下……", 4, {"等一", "下……"}},
      {"no last line of one character", "一二三四五六", 5, {"一二三四", "五六"}},
      {"no last line of a character and its stop", "一二三四五六吧。", 6, {"一二三四五", "六吧。"}},
      {"Latin words break at spaces", "open the door", 5, {"open the", "door"}},
      {"line feeds always break", "上\n下", 0, {"上", "下"}},
      {"an empty line between paragraphs stays", "上\n\n下", 10, {"上", "", "下"}},
      {"without wrapping nothing else breaks", "一二三四，五六七八", 0, {"一二三四，五六七八"}},
  };
  auto width = [f](const std::string& s) { return lineWidth(f, s); };
  // A width of 0 turns wrapping off, yet line feeds still split the text.
  for (const Case& c : cases) EXPECT_EQ(breakLines(c.text, c.ems * kPx, width), c.want) << c.why;
}

TEST(LineBreaks, RunWiderThanTheBoxIsCutBetweenCharacters) {
  FontSet fonts;
  TTF_Font* f = fonts.get(kPx, false);
  ASSERT_NE(f, nullptr);
  const std::string word = "abcdefghijklmnopqrstuvwxyz";
  // The word offers no break of its own, so the cut at 60 px must fall between letters.
  Lines lines = breakLines(word, 3 * kPx, [f](const std::string& s) { return lineWidth(f, s); });
  std::string joined;
  for (const auto& l : lines) {
    EXPECT_LE(lineWidth(f, l), 3 * kPx) << l;
    joined += l;
  }
  EXPECT_GT(lines.size(), 2u);
  // Joining the pieces must give the word back, so a cut may add no hyphen.
  EXPECT_EQ(joined, word) << "nothing lost or doubled";
}

TEST(LineBreaks, BlockIsLinesAtAFixedPitch) {
  FontSet fonts;
  TTF_Font* f = fonts.get(kPx, false);
  ASSERT_NE(f, nullptr);
  // Seven characters at four to a line make two lines, and the height is two full pitches, 2 * 25,
  // not the ink's extent.
  TextBlock b = layOut(f, kPx, "一二三四五六七", 4 * kPx);
  EXPECT_EQ(b.lines.size(), 2u);
  EXPECT_EQ(b.width, 4 * kPx);
  EXPECT_EQ(b.pitch, 25);
  EXPECT_EQ(b.height, 50);
}

// The face's outline of `ch` in font units, as points, and its advance.
struct Outline {
  std::vector<FT_Vector> points;
  FT_Pos advance = 0;
  long ink = 0;  // covered pixels' coverage when rendered at 64 px
};

// If the face can't be opened or the glyph can't be loaded, the points stay empty, which the
// caller checks before comparing.
Outline outlineOf(FT_Library lib, const FontFile& file, FT_ULong ch) {
  Outline out;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, file.path.c_str(), file.index, &face) != 0) return out;
  // Without scaling, the points and the advance are in font units, so no pixel size or hinting
  // affects the comparison.
  if (FT_Load_Glyph(face, FT_Get_Char_Index(face, ch), FT_LOAD_NO_SCALE) == 0) {
    const FT_Outline& o = face->glyph->outline;
    // The points are copied because the next load reuses the face's glyph slot and would overwrite
    // them.
    out.points.assign(o.points, o.points + o.n_points);
    out.advance = face->glyph->advance.x;
  }
  // A width of 0 means the same as the height, giving 64 x 64.
  FT_Set_Pixel_Sizes(face, 0, 64);
  if (FT_Load_Char(face, ch, FT_LOAD_RENDER) == 0) {
    const FT_Bitmap& bm = face->glyph->bitmap;
    // Rows are pitch bytes apart, which may exceed the width, so the index uses pitch. Each byte
    // is a coverage from 0 to 255.
    for (unsigned y = 0; y < bm.rows; ++y)
      for (unsigned x = 0; x < bm.width; ++x) out.ink += bm.buffer[y * bm.pitch + x];
  }
  FT_Done_Face(face);
  return out;
}

TEST(BoldFace, IsARealBoldWithOutlinesOfItsOwn) {
  FontSet fonts;
  ASSERT_TRUE(fonts.ok());
  // This must stop the test when there is no bold face, since the loop below dereferences it.
  ASSERT_TRUE(fonts.faces()->bold) << "no bold face of " << fonts.faces()->family;
  TTF_Font* bold = fonts.get(32, true);
  EXPECT_NE(bold, fonts.get(32, false));
  EXPECT_STREQ(TTF_FontFaceStyleName(bold), "Bold") << "bold is its own face";
  EXPECT_EQ(TTF_GetFontStyle(fonts.get(32, false)), TTF_STYLE_NORMAL) << "no synthetic style on the regular face";
  FT_Library lib = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&lib), 0);
  for (FT_ULong ch : {0x5BC6UL, 0x7CD6UL}) {  // 密 and 糖, the dense ones
    Outline r = outlineOf(lib, fonts.faces()->regular, ch), b = outlineOf(lib, *fonts.faces()->bold, ch);
    ASSERT_FALSE(r.points.empty() || b.points.empty());
    EXPECT_EQ(r.advance, b.advance) << "the same em box";
    // The sizes are compared first, so std::equal can't read past the end of the second list.
    bool same = r.points.size() == b.points.size() &&
                std::equal(r.points.begin(), r.points.end(), b.points.begin(),
                           [](const FT_Vector& p, const FT_Vector& q) { return p.x == q.x && p.y == q.y; });
    EXPECT_FALSE(same) << "the bold outline differs from the regular one";
    // Bold must carry over a quarter more ink: 1000 in the regular face would need more than 1250.
    EXPECT_GT(b.ink, r.ink * 5 / 4) << "heavier strokes: more ink in the same box";
  }
  FT_Done_FreeType(lib);
}

TEST(BoldFace, MissingBoldFallsBackToTheRegularFace) {
  // This set only serves to find the path of a usable regular face.
  FontSet found;
  ASSERT_TRUE(found.ok());
  setenv("ER_FONT", found.faces()->regular.path.c_str(), 1);  // a regular face with no bold beside it
  FontSet fonts;
  // Clearing the variable right after construction works only while FontSet reads it in its
  // constructor.
  unsetenv("ER_FONT");
  ASSERT_TRUE(fonts.ok());
  EXPECT_FALSE(fonts.faces()->bold);
  EXPECT_NE(fonts.get(24, true), nullptr);
  // The fallback is the very same font object, not a second one opened from the same file.
  EXPECT_EQ(fonts.get(24, true), fonts.get(24, false));
}

}  // namespace
// One face serves every size: going back to a size measures a text exactly as a face opened at it does.
TEST(FontSizes, OneFaceSetToEachSizeMeasuresAsAFaceOpenedAtIt) {
  FontSet fonts;
  ASSERT_TRUE(fonts.ok());
  const char* text = "十八间密室 Room 18";
  for (bool bold : {false, true})
    for (int px : {18, 64, 18, 31}) {
      TTF_Font* shared = fonts.get(px, bold);
      ASSERT_NE(shared, nullptr);
      int sw = 0, sh = 0;
      ASSERT_EQ(TTF_SizeUTF8(shared, text, &sw, &sh), 0);
      // The reference must follow the same fallback as get: the regular file when there is no bold
      // one.
      const FontFile& file = bold && fonts.faces()->bold ? *fonts.faces()->bold : fonts.faces()->regular;
      TTF_Font* fresh = TTF_OpenFontIndex(file.path.c_str(), px, file.index);
      ASSERT_NE(fresh, nullptr);
      int fw = 0, fh = 0;
      TTF_SizeUTF8(fresh, text, &fw, &fh);
      EXPECT_EQ(sw, fw) << px << " px, bold " << bold;
      EXPECT_EQ(sh, fh) << px << " px, bold " << bold;
      EXPECT_EQ(TTF_FontAscent(shared), TTF_FontAscent(fresh)) << px << " px, bold " << bold;
      // The test closes only the font it opened; the shared one comes from the FontSet and is
      // asked for again.
      TTF_CloseFont(fresh);
    }
}

}  // namespace rt::gfx
