// Script lines into words and values, and the comparison operators.
#include <gtest/gtest.h>

#include "rt/driver.hpp"

using rt::Json;

namespace {

// Feeds tables of cases to rt::parseScriptLine and rt::compareValues. A line goes in as text and
// comes back as words, each with its raw text and a JSON value, plus a payload when the line is a
// status. One test compares the texts, another the values, and the payload test makes sure the
// tail is neither trimmed nor parsed. Comparisons take two JSON values and an operator written as
// text. Bad lines and unknown operators must both surface as rt::DriverError.
struct Split {
  const char* line;
  std::vector<std::string> words;
};

// A # opens a comment where a word would start, so "tap sofa # the sofa" keeps two words, while
// b#c and a # inside quotes stay whole.
TEST(ScriptLine, SplitsWordsAndKeepsJsonValuesWhole) {
  const Split cases[] = {
      {"", {}},
      {"   # only a comment", {}},
      {"tap p04_sofa", {"tap", "p04_sofa"}},
      {"\ttick  3 \r", {"tick", "3"}},
      {"tap sofa # the sofa", {"tap", "sofa"}},
      {R"(expect obj.t.text == "a b # c")", {"expect", "obj.t.text", "==", R"("a b # c")"}},
      {R"(expect room.candies == [0, 1, "x]"])", {"expect", "room.candies", "==", R"([0, 1, "x]"])"}},
      {R"(expect calls has {"name": "kyt_init"} 5)", {"expect", "calls", "has", R"({"name": "kyt_init"})", "5"}},
      {R"(print "esc\"aped")", {"print", R"("esc\"aped")"}},
      {"move -10 2.5", {"move", "-10", "2.5"}},
      {"expect a == b#c", {"expect", "a", "==", "b#c"}},
  };
  for (const auto& c : cases) {
    rt::ScriptLine l = rt::parseScriptLine(c.line);
    std::vector<std::string> got;
    for (const auto& w : l.words) got.push_back(w.text);
    EXPECT_EQ(got, c.words) << c.line;
  }
}

TEST(ScriptLine, ValuesAreJsonLiteralsElseTheBareWord) {
  rt::ScriptLine l = rt::parseScriptLine(R"(x 3 -1.5 true null "q" [1] {"a":1} title 01 1abc)");
  // 01 and 1abc begin like numbers but are not JSON, so they stay strings, as the plain word title
  // does.
  std::vector<Json> want = {"x", 3, -1.5, true, nullptr, "q", Json::array({1}), Json{{"a", 1}}, "title", "01", "1abc"};
  // The loop below indexes l.words by the size of want, so a short result has to stop the test
  // here.
  ASSERT_EQ(l.words.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(l.words[i].value, want[i]) << l.words[i].text;
}

// A status payload once had to be balanced JSON: `{videoResult:` could not be sent at all.
TEST(ScriptLine, AStatusPayloadIsTheRestOfTheLineByteForByte) {
  // One space after the code is the separator and is dropped; what follows is payload. "status X
  // two spaces" therefore keeps one leading space, and a tab in that position is kept as part of
  // the payload.
  const struct {
    std::string line, code, payload;
  } cases[] = {
      {R"(status OnLoginSuc {"token": "a  b", "n": 1})", "OnLoginSuc", R"({"token": "a  b", "n": 1})"},
      {"status OnPlayVideoSuc {videoResult:", "OnPlayVideoSuc", "{videoResult:"},
      {"status X \"open  [ ] } # not a comment  ", "X", "\"open  [ ] } # not a comment  "},
      {"status X  two spaces", "X", " two spaces"},
      {"status X\tafter a tab", "X", "\tafter a tab"},
      {"  status \"X\" ", "\"X\"", ""},
      {"status X", "X", ""},
      {std::string("status X \xff\x01\"", 12), "X", std::string("\xff\x01\"", 3)},
  };
  for (const auto& c : cases) {
    rt::ScriptLine l = rt::parseScriptLine(c.line);
    // The payload is not split into words: just "status" and the code are, whatever follows them.
    ASSERT_EQ(l.words.size(), 2u) << c.line;
    EXPECT_EQ(l.words[1].text, c.code) << c.line;
    EXPECT_EQ(l.payload, c.payload) << c.line;
  }
  EXPECT_EQ(rt::parseScriptLine("expect a == 1 # status X y").payload, "");
}

TEST(ScriptLine, AValueNestedTooDeepIsAnError) {
  // The column in the message counts from the start of the value, not of the script line: 256
  // brackets are accepted and the 257th is the first refused.
  const std::string deep = std::string(5000, '[') + std::string(5000, ']');
  try {
    rt::parseScriptLine("expect record.a == " + deep);
    ADD_FAILURE() << "no error";
  } catch (const rt::DriverError& e) {
    EXPECT_EQ(std::string(e.what()), "a value nested deeper than 256 at line 1, column 257");
  }
  // The limit itself is allowed: 256 levels parse and dump back unchanged. The value is words[3],
  // after expect, record.a and the operator.
  const std::string deepest = std::string(256, '[') + std::string(256, ']');
  EXPECT_EQ(rt::parseScriptLine("expect record.a == " + deepest).words[3].value.dump(), deepest);
}

TEST(ScriptLine, UnterminatedValuesAreErrors) {
  // In the last line the closing brace sits inside a string that never ends, so it closes nothing.
  for (const char* bad : {R"(expect a == "open)", "expect a == [1, 2", R"(expect a == {"k": "]})"})
    EXPECT_THROW(rt::parseScriptLine(bad), rt::DriverError) << bad;
}

// The order matters: actual is the left side, and "has" looks inside actual for expected.
struct Cmp {
  Json actual;
  const char* op;
  Json expected;
  bool holds;
};

TEST(CompareValues, OperatorTable) {
  // Integers and floats compare by value, so 1 equals 1.0, but the string "1" does not equal 1.
  // Ordering holds between two numbers or two strings; mixed kinds, null and booleans give false
  // without an error. "has" means an element of an array, a substring of a string or a key of an
  // object.
  const Cmp cases[] = {
      {1, "==", 1.0, true},
      {"a", "==", "a", true},
      {nullptr, "==", nullptr, true},
      {Json::array({1, 2}), "==", Json::array({1, 2}), true},
      {Json::array({1, 2}), "==", Json::array({2, 1}), false},
      {"1", "==", 1, false},
      {nullptr, "!=", 0, true},
      {3, "!=", 3, false},
      {2, "<", 3, true},
      {3, "<", 3, false},
      {3, "<=", 3.0, true},
      {4, ">", 3.5, true},
      {3, ">=", 4, false},
      {"b", ">", "a", true},
      {nullptr, ">", 0, false},  // an absent value is never in order, so the check fails
      {"2", "<", 3, false},
      {true, ">=", false, false},
      {Json::array({"se_a", "se_b"}), "has", "se_b", true},
      {Json::array({"se_a"}), "has", "se_b", false},
      {Json::array({Json{{"name", "kyt_init"}}}), "has", Json{{"name", "kyt_init"}}, true},
      {"抽屉里有钥匙", "has", "钥匙", true},
      {"abc", "has", "d", false},
      {Json{{"tipsNum", 2}}, "has", "tipsNum", true},
      {Json{{"tipsNum", 2}}, "has", "maxLevel", false},
      {nullptr, "has", "x", false},
      {"12", "has", 1, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(rt::compareValues(c.actual, c.op, c.expected), c.holds)
        << c.actual.dump() << " " << c.op << " " << c.expected.dump();
}

TEST(CompareValues, UnknownOperatorIsAnError) {
  // Both operands are 1, so a mistyped operator cannot pass for a check that merely failed.
  for (const char* op : {"=", "===", "contains", ""}) EXPECT_THROW(rt::compareValues(1, op, 1), rt::DriverError) << op;
}

}  // namespace
