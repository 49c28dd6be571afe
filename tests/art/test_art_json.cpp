// The art files' JSON reading: strict syntax with line and column, escapes and UTF-8 decoded, sound recipes kept.
#include <gtest/gtest.h>

#include "rt/art.hpp"

namespace {

// Checks how an art file's text is read: where syntax errors are placed, how strings are decoded,
// and what is kept of unusual input. The tests go through load, which fills the caller's library
// and returns the error lines, except the recipe test, which reads a sounds file from disk. load
// does not call resolveArt, so only faults found while reading can show up.
std::vector<std::string> load(const std::string& text, rt::ArtLibrary& lib) {
  rt::ArtErrors errors;
  loadArtText(text, "t.json", lib, errors);
  return errors.lines;
}

TEST(ArtJson, SyntaxErrorsNameLineAndColumn) {
  struct Case {
    std::string text, line;
  } cases[] = {
      {"", "t.json: parse error at line 1, column 1: unexpected end of the text"},
      {"{\n  \"symbols\": {},\n}", "t.json: parse error at line 3, column 1: expected a member name in double quotes"},
      {"[1, 2,]", "t.json: parse error at line 1, column 7: expected a value after ','"},
      {"{\"a\" 1}", "t.json: parse error at line 1, column 6: expected ':' after a member name"},
      {"{\"a\": 1 \"b\": 2}", "t.json: parse error at line 1, column 9: expected ',' or '}'"},
      {"{\"a\": 01}", "t.json: parse error at line 1, column 9: invalid number"},
      {"{\"a\": 1.}", "t.json: parse error at line 1, column 9: invalid number"},
      {"{\"a\": -}", "t.json: parse error at line 1, column 8: invalid number"},
      {"{\"a\": 1e999}", "t.json: parse error at line 1, column 12: number out of range"},
      {"{\"a\": tru}", "t.json: parse error at line 1, column 7: expected a value, found 't'"},
      {"{\"a\": 'x'}", "t.json: parse error at line 1, column 7: expected a value, found '''"},
      {"{\"a\": \"x\\q\"}", "t.json: parse error at line 1, column 9: bad escape \\q"},
      {"{\"a\": \"\\u12G4\"}", "t.json: parse error at line 1, column 8: bad \\u escape"},
      {"{\"a\": \"\\ud800x\"}", "t.json: parse error at line 1, column 8: bad \\u escape: a lone surrogate"},
      {"{\"a\": \"line\nbreak\"}", "t.json: parse error at line 1, column 12: control character in a string"},
      {"{\"a\": \"\xC3\x28\"}", "t.json: parse error at line 1, column 8: invalid UTF-8 in a string"},
      {"{\"a\": \"\xE0\x80\xAF\"}", "t.json: parse error at line 1, column 8: invalid UTF-8 in a string"},
      {"{\"a\": \"\xED\xA0\x80\"}", "t.json: parse error at line 1, column 8: invalid UTF-8 in a string"},
      {"{\"a\": \"open", "t.json: parse error at line 1, column 12: unexpected end of the text in a string"},
      {"{} {}", "t.json: parse error at line 1, column 4: unexpected text after the value"},
      {std::string(300, '[') + std::string(300, ']'), "t.json: parse error at line 1, column 258: nested deeper than 256"},
  };
  // Lines and columns count from 1, and the column depends on the fault. A bad number is placed
  // just after its text: in {"a": 01} the digits are at 7 and 8 and the error at 9. A wrong value,
  // escape or UTF-8 sequence is placed at its first character, so tru gives 7. The nesting row
  // fails at the 257th bracket and reports 258.
  for (const auto& c : cases) {
    rt::ArtLibrary lib;
    // Comparing whole vectors also requires that a syntax error brings no follow-up line.
    EXPECT_EQ(load(c.text, lib), std::vector<std::string>{c.line}) << c.text;
  }
}

// Each literal is JSON source, quotes included. The surrogate pair must become one four-byte
// character, and the zero character must not cut the text short: its expected string is given the
// length 3, since construction from a plain char pointer would stop after the a.
TEST(ArtJson, StringsAreDecoded) {
  struct Case {
    std::string literal, text;
  } cases[] = {
      {R"("plain")", "plain"},
      {R"("q\"b\\s\/n\nt\t")", "q\"b\\s/n\nt\t"},
      {R"("\u95e8\u0041")", "门A"},
      {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"},
      {"\"门 \xF0\x9F\x98\x80\"", "门 \xF0\x9F\x98\x80"},
      {R"("a\u0000b")", std::string("a\0b", 3)},
  };
  for (const auto& c : cases) {
    rt::ArtLibrary lib;
    auto lines = load(R"({"symbols": {"S": {"layers": [{"spans": [{"id": 1, "shape": {"type": "text", "text": )" +
                          c.literal + "}}]}]}}}",
                      lib);
    // ASSERT, because the next line follows pointers and indexes that exist only if the load
    // worked.
    ASSERT_TRUE(lines.empty()) << c.literal << testing::PrintToString(lines);
    EXPECT_EQ(lib.symbol("S")->layers[0].spans[0].shape->text, c.text) << c.literal;
  }
}

TEST(ArtJson, ByteOrderMarkAndWhitespaceAreAccepted) {
  rt::ArtLibrary lib;
  EXPECT_TRUE(load("\xEF\xBB\xBF \r\n\t{ \"symbols\" : { \"S\" : { } } }\n", lib).empty());
  EXPECT_NE(lib.symbol("S"), nullptr);
}

TEST(ArtJson, MemberGivenTwiceKeepsTheFirst) {
  rt::ArtLibrary lib;
  auto lines = load(R"({"symbols": {"S": {"frames": 3, "frames": 9}}})", lib);
  EXPECT_EQ(lines, std::vector<std::string>{"t.json: /symbols/S: member \"frames\" given twice"});
  EXPECT_EQ(lib.symbol("S")->frames, 3);
}

TEST(ArtJson, SoundRecipeKeepsItsValues) {
  const std::string path = testing::TempDir() + "recipe.json";
  FILE* f = std::fopen(path.c_str(), "w");
  std::fputs(R"({"sounds": {"SE": {"tones": [{"f": 880, "ms": 60.5, "wave": "sine"}], "loop": true, "x": null}}})", f);
  std::fclose(f);
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  loadSoundsFile(path, lib, errors);
  // Removed before the ASSERT below, which on failure would leave the test and the file behind.
  std::remove(path.c_str());
  ASSERT_TRUE(errors.ok()) << testing::PrintToString(errors.lines);
  const rt::Json& r = lib.sound("SE")->recipe;
  // The null member x is compared as well, so a null must be stored, not dropped.
  EXPECT_EQ(r, rt::Json::parse(R"({"tones": [{"f": 880, "ms": 60.5, "wave": "sine"}], "loop": true, "x": null})"));
  EXPECT_TRUE(r["tones"][0]["f"].is_number_integer()) << "whole numbers stay integers for the recipe reader";
}

}  // namespace
