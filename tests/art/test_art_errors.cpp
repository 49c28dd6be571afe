// Malformed art: each fault gives exactly one line that names the file, symbol, layer and instance at fault.
#include <gtest/gtest.h>

#include "rt/art.hpp"

namespace {

// A file holding symbol S (10 frames) whose layer L holds the given spans.
std::string spans(const std::string& list) {
  // The list is pasted in raw, so it can hold several spans or broken ones. With 10 frames, an
  // expected range reads 1..10.
  return R"({"symbols": {"S": {"frames": 10, "layers": [{"name": "L", "spans": [)" + list + "]}]}}}";
}
// The id is the 1 in the expected "span 1". The comma after it means that members must not be
// empty.
std::string span(const std::string& members) { return spans(R"({"id": 1, )" + members + "}"); }
std::string rect(const std::string& extra = "") {
  // The shape is complete, so extra alone can be at fault. It goes in front of another member, so
  // it must end with a comma, and it must not set x, which would then be given twice; the
  // wrong-kind case for a coordinate therefore uses y.
  return span(R"("shape": {"type": "rect", "w": 1, "h": 1}, )" + extra + R"("x": 0)");
}
std::string shape(const std::string& members) { return span(R"("shape": {)" + members + "}"); }
// The body is any JSON value, not just an object: 3 is passed to get a symbol that is no object.
std::string symbol(const std::string& body) { return R"({"symbols": {"S": )" + body + "}}"; }
// Symbols C0 > C1 > ... each holding the next, `levels` in all.
std::string chain(int levels) {
  std::string out = R"({"symbols": {)";
  for (int i = 0; i < levels; ++i) {
    // The last symbol gets an empty span list, which ends the chain: chain(2) gives C0 holding C1,
    // and C1 holding nothing. Otherwise the last would name an undefined symbol and add a fault of
    // its own.
    std::string next = i + 1 < levels ? R"({"id": 1, "symbol": "C)" + std::to_string(i + 1) + "\"}" : "";
    out += (i ? ", " : "") + std::string("\"C") + std::to_string(i) + R"(": {"layers": [{"spans": [)" + next + "]}]}";
  }
  return out + "}}";
}
// The unit is a string because the character repeated in the text cases takes several bytes in
// UTF-8, so the fill constructor of std::string, which repeats one char, cannot build it.
std::string repeated(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

struct Case {
  const char* what;
  std::string text;
  std::string line;  // the one expected line (a prefix of it for the parser's own wording)
};

std::vector<Case> cases() {
  // The place shared by rows whose fault lies in the one span built by span, rect or shape; t.json
  // is the name the test passes to the loader.
  const std::string at = "t.json: symbol S, layer L, span 1: ";
  // Each row breaks one rule only, since the test wants one line. A key at 7 in a span ending at 5
  // is still within the 10 frames, so just the span's end is passed; from 5 and to 3 are both in
  // range, so just their order is wrong. Columns count from 1. For the deep nesting, three objects
  // are open before the first bracket at column 25, so the 254th bracket, at column 278, opens
  // level 257, and the error stands one past it, at 279.
  return {
      {"syntax error", R"({"symbols": {)", "t.json: parse error at line 1, column 14"},
      {"not an object", "[]", "t.json: an art file must be an object"},
      {"unknown top member", R"({"symbol": {}})", "t.json: unknown member \"symbol\""},
      {"symbols wrong kind", R"({"symbols": []})", "t.json: \"symbols\" must be an object of name to definition"},
      {"symbol twice in a file", R"({"symbols": {"A": {}, "A": {}}})", "t.json: symbol A: defined twice in this file"},
      {"member twice", span(R"("x": 1, "x": 2, "shape": {"type": "rect"})"),
       "t.json: /symbols/S/layers[0]/spans[0]: member \"x\" given twice"},
      {"frames wrong kind", symbol(R"({"frames": "12"})"), "t.json: symbol S: \"frames\" must be a whole number"},
      {"frames fractional", symbol(R"({"frames": 2.5})"), "t.json: symbol S: \"frames\" must be a whole number"},
      {"frames zero", symbol(R"({"frames": 0})"), "t.json: symbol S: \"frames\" must be at least 1"},
      {"symbol member typo", symbol(R"({"frame": 3})"), "t.json: symbol S: unknown member \"frame\""},
      {"symbol not object", symbol("3"), "t.json: symbol S: a symbol must be an object"},
      {"label past end", symbol(R"({"frames": 10, "labels": {"out": 11}})"),
       "t.json: symbol S: label \"out\" at frame 11 is outside 1..10"},
      {"label at zero", symbol(R"({"labels": {"main": 0}})"), "t.json: symbol S: label \"main\" at frame 0 is outside 1..1"},
      {"stop past end", symbol(R"({"frames": 10, "stops": [1, 11]})"),
       "t.json: symbol S: stop at frame 11 is outside 1..10"},
      {"layers wrong kind", symbol(R"({"layers": {}})"), "t.json: symbol S: \"layers\" must be a list of layers"},
      {"layer member typo", symbol(R"({"layers": [{"name": "L", "span": []}]})"),
       "t.json: symbol S, layer L: unknown member \"span\""},
      {"unnamed layer", symbol(R"({"layers": [{"spans": 1}]})"),
       "t.json: symbol S, layer #1: \"spans\" must be a list of spans"},
      {"span member typo", rect(R"("fram": 2, )"), at + "unknown member \"fram\""},
      {"named span", spans(R"({"id": 4, "name": "door_btn", "nmae": 1, "shape": {"type": "rect"}})"),
       "t.json: symbol S, layer L, door_btn: unknown member \"nmae\""},
      {"span without id", spans(R"({"shape": {"type": "rect"}})"), "t.json: symbol S, layer L, span #1: needs an \"id\""},
      {"span id twice", spans(R"({"id": 1, "shape": {"type": "rect"}}, {"id": 1, "shape": {"type": "line", "points": [0, 0, 1, 1]}})"),
       at + "span id 1 is used twice in this layer"},
      {"no content", span(R"("x": 1)"), at + "needs a \"symbol\" or a \"shape\""},
      {"two contents", span(R"("symbol": "S", "shape": {"type": "rect"})"), at + "has both \"symbol\" and \"shape\": give one"},
      {"from at zero", rect(R"("from": 0, )"), at + "\"from\" 0 is outside 1..10"},
      {"to past end", rect(R"("to": 11, )"), at + "\"to\" 11 is outside 1..10"},
      {"from after to", rect(R"("from": 5, "to": 3, )"), at + "\"from\" 5 is after \"to\" 3"},
      {"x wrong kind", rect(R"("y": "1", )"), at + "\"y\" must be a number"},
      {"visible wrong kind", rect(R"("v": 1, )"), at + "\"v\" must be true or false"},
      {"scale both ways", rect(R"("s": 2, "sx": 1, )"), at + "\"s\" sets both scales: give it or \"sx\"/\"sy\""},
      {"alpha above one", rect(R"("a": 1.5, )"), at + "\"a\" must be within 0..1"},
      {"mouseChildren on shape", rect(R"("mouseChildren": false, )"),
       at + "\"mouseChildren\" needs a symbol instance, not a shape"},
      {"keys wrong kind", rect(R"("keys": {}, )"), at + "\"keys\" must be a list of keys"},
      {"key member typo", rect(R"("keys": [{"f": 3, "z": 1}], )"), at + "key at frame 3: unknown member \"z\""},
      {"key without frame", rect(R"("keys": [{"x": 3}], )"), at + "a key needs its frame \"f\""},
      {"key at from", rect(R"("from": 2, "keys": [{"f": 2}], )"), at + "key at frame 2: not after the span's first frame 2"},
      {"key past frames", rect(R"("keys": [{"f": 11}], )"), at + "key at frame 11: outside the symbol's frames 1..10"},
      {"key past span", rect(R"("to": 5, "keys": [{"f": 7}], )"), at + "key at frame 7: after the span's last frame 5"},
      {"key twice", rect(R"("keys": [{"f": 4}, {"f": 4, "x": 1}], )"), at + "key at frame 4: given twice"},
      {"key alpha", rect(R"("keys": [{"f": 4, "a": -1}], )"), at + "key at frame 4: \"a\" must be within 0..1"},
      {"unknown shape type", shape(R"("type": "rectangle")"),
       at + "shape: unknown type \"rectangle\" (rect, ellipse, polygon, line, text or bitmap)"},
      {"shape without type", shape(R"("w": 3)"), at + "shape: needs a \"type\""},
      {"member of another type", shape(R"("type": "rect", "points": [0, 0])"), at + "shape: unknown member \"points\""},
      {"bad colour", shape(R"("type": "rect", "fill": "#12345")"),
       at + "shape: \"fill\" is \"#12345\", not a colour (#rrggbb or #rrggbbaa)"},
      {"negative size", shape(R"("type": "ellipse", "w": -3)"), at + "shape: \"w\" must not be negative"},
      {"polygon too small", shape(R"("type": "polygon", "points": [0, 0, 1, 1])"),
       at + "shape: \"points\" needs at least 3 points"},
      {"odd points", shape(R"("type": "line", "points": [0, 0, 1])"), at + "shape: \"points\" must hold x, y pairs"},
      {"points wrong kind", shape(R"("type": "line", "points": [0, "a"])"), at + "shape: \"points\" must be a list of numbers"},
      {"text alignment", shape(R"("type": "text", "align": "center")"),
       at + "shape: \"align\" is \"center\", not left, centre or right"},
      {"wrap without width", shape(R"("type": "text", "wrap": true)"), at + "shape: \"wrap\" needs a width \"w\""},
      {"bitmap without name", shape(R"("type": "bitmap")"), at + "shape: needs the bitmap's \"name\""},
      {"bitmap two sources", R"({"bitmaps": {"B": {"file": "a.png", "symbol": "S", "w": 1, "h": 1}}})",
       "t.json: bitmap B: has both \"file\" and \"symbol\": give one"},
      {"bitmap without size", R"({"bitmaps": {"B": {"file": "a.png", "h": 1}}})", "t.json: bitmap B: needs a size \"w\""},
      {"bitmap member typo", R"({"bitmaps": {"B": {"file": "a.png", "w": 1, "h": 1, "fram": 1}}})",
       "t.json: bitmap B: unknown member \"fram\""},
      {"dangling symbol", span(R"("symbol": "Nope")"), at + "unknown symbol \"Nope\""},
      {"unknown bitmap", shape(R"("type": "bitmap", "name": "nope.png")"), at + "shape: unknown bitmap \"nope.png\""},
      {"mask not a child",
       R"({"symbols": {"K": {}, "S": {"layers": [{"name": "L", "spans": [{"id": 1, "name": "m", "symbol": "K", "mask": "nope"}]}]}}})",
       "t.json: symbol S, layer L, m: mask \"nope\" is not an instance in symbol K"},
      {"bitmap of unknown symbol", R"({"bitmaps": {"B": {"symbol": "Nope", "w": 1, "h": 1}}})",
       "t.json: bitmap B: unknown symbol \"Nope\""},
      {"bitmap frame past end", R"({"symbols": {"S": {"frames": 3}}, "bitmaps": {"B": {"symbol": "S", "frame": 4, "w": 1, "h": 1}}})",
       "t.json: bitmap B: frame 4 is outside symbol S's frames 1..3"},
      {"symbol inside itself", span(R"("symbol": "S")"), "t.json: symbol S: contains itself: S > S"},
      {"cycle through others",
       R"({"symbols": {"A": {"layers": [{"spans": [{"id": 1, "symbol": "B"}]}]},
                       "B": {"layers": [{"spans": [{"id": 1, "symbol": "C"}]}]},
                       "C": {"layers": [{"spans": [{"id": 1, "symbol": "A"}]}]}}})",
       "t.json: symbol A: contains itself: A > B > C > A"},
      {"cycle through a bitmap",
       R"({"symbols": {"A": {"layers": [{"spans": [{"id": 1, "shape": {"type": "bitmap", "name": "P"}}]}]}},
           "bitmaps": {"P": {"symbol": "A", "w": 1, "h": 1}}})",
       "t.json: symbol A: contains itself: A > A"},
      // Limits, so that no art can exhaust the stack or memory when it is built or drawn.
      {"nesting too deep", R"({"symbols": {"S": {"x": )" + repeated("[", 300) + repeated("]", 300) + "}}}",
       "t.json: parse error at line 1, column 279: nested deeper than 256"},
      {"symbols nested too deep", chain(rt::kMaxSymbolDepth + 1),
       "t.json: symbol C0: symbols nested 65 deep, more than 64: C0 > C1 > C2 > C3 > ... > C64"},
      {"bitmap too large", R"({"bitmaps": {"B": {"file": "a.png", "w": 5000, "h": 10}}})",
       "t.json: bitmap B: size 5000 x 10 is larger than 4096 x 4096"},
      // Found by fuzz_art: a name that holds an escaped line break once split its message in two.
      {"line break in a name", R"({"symbols": {"S\nT": {"frame": 3}}})", "t.json: symbol S\\nT: unknown member \"frame\""},
      {"text too long", shape(R"("type": "text", "text": ")" + repeated("字", 1001) + "\""),
       at + "shape: \"text\" is 1001 characters, longer than 1000"},
  };
}

TEST(ArtErrors, EachFaultIsOneLineNamingItsPlace) {
  for (const auto& c : cases()) {
    // A new library and error list per row, so that the symbol S of one row is not a second
    // definition for the next.
    rt::ArtLibrary lib;
    rt::ArtErrors errors;
    loadArtText(c.text, "t.json", lib, errors);
    // Resolving runs even when loading has reported a fault, so a rejected symbol or span must not
    // set off a second line here.
    resolveArt(lib, errors);
    EXPECT_EQ(errors.lines.size(), 1u) << c.what << "\n" << testing::PrintToString(errors.lines);
    // EXPECT lets the loop go on, so an empty list has to be skipped before lines[0] is read; the
    // remaining rows are still tried.
    if (errors.lines.empty()) continue;
    // Cuts the reported line to the expected length, so a row may stop early: "column 14" matches
    // whatever wording follows it. A reported line shorter than expected still fails.
    EXPECT_EQ(errors.lines[0].substr(0, c.line.size()), c.line) << c.what;
    // Counting entries does not show this: one entry with a raw line break would print as two
    // lines. A break inside a symbol's name must therefore come out escaped.
    EXPECT_EQ(errors.lines[0].find('\n'), std::string::npos) << c.what;
  }
}

// A chain of 10,000 symbols once overflowed the stack when the game built it, and the check called it ok.
TEST(ArtErrors, ArtJustWithinTheLimitsLoads) {
  // Sits exactly on two limits at once: a 4096 x 4096 bitmap and a text of 1000 characters. Each
  // character is several bytes, so a limit counted in bytes would reject it.
  const std::string text = R"({"bitmaps": {"B": {"file": "a.png", "w": 4096, "h": 4096}}, "symbols": {"T": {"layers": [
      {"spans": [{"id": 1, "shape": {"type": "text", "text": ")" + repeated("字", 1000) + R"("}}]}]}}})";
  for (const std::string& art : {chain(rt::kMaxSymbolDepth), text}) {
    rt::ArtLibrary lib;
    rt::ArtErrors errors;
    loadArtText(art, "t.json", lib, errors);
    resolveArt(lib, errors);
    EXPECT_TRUE(errors.ok()) << testing::PrintToString(errors.lines);
  }
  // Far past the limit, the depth check itself has to get through 10000 levels, and it must report
  // the full depth, not the level at which the limit was crossed.
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  loadArtText(chain(10000), "t.json", lib, errors);
  resolveArt(lib, errors);
  ASSERT_EQ(errors.lines.size(), 1u);
  EXPECT_NE(errors.lines[0].find("symbols nested 10000 deep"), std::string::npos) << errors.lines[0];
}

TEST(ArtErrors, SymbolDefinedInTwoFilesKeepsTheFirst) {
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  loadArtText(R"({"symbols": {"A": {"frames": 2}}})", "one.json", lib, errors);
  loadArtText(R"({"symbols": {"A": {"frames": 5}}})", "two.json", lib, errors);
  ASSERT_EQ(errors.lines, std::vector<std::string>{"two.json: symbol A: defined twice (also in one.json)"});
  EXPECT_EQ(lib.symbol("A")->frames, 2);
}

// a.json uses B before b.json defines it, and P in b.json points back to A. Neither load may
// complain, as a name could still arrive with a later file; resolveArt has to come after the last
// load, when a missing name is really missing.
TEST(ArtErrors, ResolvesAcrossFilesInAnyOrder) {
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  loadArtText(R"({"symbols": {"A": {"layers": [{"spans": [{"id": 1, "symbol": "B"}]}]}}})", "a.json", lib, errors);
  loadArtText(R"({"symbols": {"B": {}}, "bitmaps": {"P": {"symbol": "A", "w": 2, "h": 2}}})", "b.json", lib, errors);
  resolveArt(lib, errors);
  EXPECT_TRUE(errors.ok()) << testing::PrintToString(errors.lines);
}

// The counterpart of the table: a fault must not end the checking of its span or of the spans
// after it. Here span 1 has three faults and span 2 a fourth.
TEST(ArtErrors, SeveralFaultsInOneSpanAreAllReported) {
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  loadArtText(spans(R"({"id": 1, "shape": {"type": "rect", "fill": "red"}, "to": 12, "v": "yes"},
                       {"id": 2, "symbol": "Gone"})"),
              "t.json", lib, errors);
  resolveArt(lib, errors);
  // The whole list is compared, so order counts as well: span 1's faults come in the order shape,
  // to, v, and the unknown symbol follows, since names are looked up by resolveArt after loading.
  EXPECT_EQ(errors.lines, (std::vector<std::string>{
                              "t.json: symbol S, layer L, span 1: shape: \"fill\" is \"red\", not a colour (#rrggbb or #rrggbbaa)",
                              "t.json: symbol S, layer L, span 1: \"to\" 12 is outside 1..10",
                              "t.json: symbol S, layer L, span 1: \"v\" must be true or false",
                              "t.json: symbol S, layer L, span 2: unknown symbol \"Gone\"",
                          }));
}

TEST(ArtErrors, CommentMembersAreIgnored) {
  rt::ArtLibrary lib;
  rt::ArtErrors errors;
  // A member named // is accepted in the file, in a symbol and in a layer, whatever its value:
  // here two strings and the number 1. Other unlisted names in those places are unknown members,
  // as the typo rows of the table show.
  loadArtText(R"({"//": "file", "symbols": {"S": {"//": "sym", "layers": [{"//": 1, "spans": []}]}}})", "t.json", lib,
              errors);
  EXPECT_TRUE(errors.ok()) << testing::PrintToString(errors.lines);
}

}  // namespace
