// Bounded JSON: the nesting limit ahead of the parser, the depth count, writing back, and the file reader.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "rt/json.hpp"

namespace fs = std::filesystem;
using rt::Json;

namespace {

// The result is `levels` arrays deep when `inner` is empty: nested(2) gives "[[]]". An `inner`
// that holds brackets of its own would add to that.
std::string nested(int levels, const std::string& inner = "") {
  return std::string(levels, '[') + inner + std::string(levels, ']');
}

// A value `levels` arrays deep, built without recursion.
Json deepValue(int levels) {
  // The empty innermost array already counts as one level, so the loop starts at 1: deepValue(3)
  // wraps twice and gives [[[]]]. Moving hands the tree over on each pass, where a copy would walk
  // all the levels built so far.
  Json v = Json::array();
  for (int i = 1; i < levels; ++i) v = Json::array({std::move(v)});
  return v;
}

TEST(BoundedJson, NestingPastTheLimitIsRefusedInOneLineBeforeParsing) {
  // An object takes up a level just as an array does. Inside {"a": ...} there is room for one
  // array fewer than the limit, and the full number of arrays is one level too many.
  const struct {
    std::string text;
    bool ok;
  } cases[] = {
      {nested(rt::kJsonMaxDepth), true},
      {nested(rt::kJsonMaxDepth + 1), false},
      {nested(100000), false},  // once parsed, it overflowed the stack when written back
      {"{\"a\": " + nested(rt::kJsonMaxDepth - 1) + "}", true},
      {"{\"a\": " + nested(rt::kJsonMaxDepth) + "}", false},
      {"[\"" + std::string(1000, '[') + "\"]", true},  // brackets inside a string are text
      {"[\"\\\"" + std::string(1000, '{') + "\"]", true},
  };
  for (const auto& c : cases) {
    std::string error;
    Json v = rt::parseJsonText(c.text, error);
    // Some texts run to 200000 characters, so a failure shows just the first 40.
    EXPECT_EQ(!v.is_discarded(), c.ok) << c.text.substr(0, 40);
    if (c.ok) continue;
    // rfind with position 0 can match at the start alone, which makes it a prefix test. The column
    // is left open because it differs between the cases.
    EXPECT_EQ(error.rfind("nested deeper than 256 at line 1, column ", 0), 0u) << error;
  }
}

TEST(BoundedJson, ParseErrorsAreOneLineWithoutTheLibrarysTag) {
  // The last two texts aim at the checks below: an error that quoted its input in full would carry
  // a raw line break or 5000 characters.
  const std::string texts[] = {"{oops", "[1,", "\"a\nb\"", "\"" + std::string(5000, 'x')};
  for (const std::string& text : texts) {
    std::string error;
    EXPECT_TRUE(rt::parseJsonText(text, error).is_discarded());
    EXPECT_EQ(error.rfind("parse error at line ", 0), 0u) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    EXPECT_LT(error.size(), 400u);
  }
}

TEST(BoundedJson, DepthIsCountedAndAValueTooDeepIsNotWritten) {
  EXPECT_EQ(rt::jsonDepth(Json(3)), 0);
  EXPECT_EQ(rt::jsonDepth(Json::object()), 1);
  // The levels are the outer object, the array under "a", the array that starts with 2, and the
  // empty object: 4. The shallow "b" does not lower the result.
  EXPECT_EQ(rt::jsonDepth(Json{{"a", {1, {2, Json::object()}}}, {"b", 1}}), 4);
  EXPECT_EQ(rt::jsonDepth(deepValue(100000)), 100000);
  // A value is put in first, so that the check after the refused dump shows `out` being emptied
  // and not just left alone.
  std::string out = "old";
  EXPECT_FALSE(rt::dumpJsonText(deepValue(100000), out));
  EXPECT_EQ(out, "");
  ASSERT_TRUE(rt::dumpJsonText(deepValue(rt::kJsonMaxDepth), out));
  EXPECT_EQ(out, nested(rt::kJsonMaxDepth));
  // A lone 0xff byte is not valid UTF-8. It is written as the three bytes of U+FFFD between the
  // quotes, and the dump still succeeds.
  ASSERT_TRUE(rt::dumpJsonText(Json("\xff"), out));
  EXPECT_EQ(out, "\"\xEF\xBF\xBD\"");
}

class JsonFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp writes the final name into this buffer, so it has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/er-json-XXXXXX";
    dir_ = ::mkdtemp(tmpl);
  }
  void TearDown() override { fs::remove_all(dir_); }
  rt::JsonFile read(const fs::path& p) { return rt::readJsonFile(p.string(), value_, why_); }
  fs::path dir_;
  Json value_;
  std::string why_;
};

TEST_F(JsonFileTest, OnlyARegularFileWithinTheSizeLimitIsRead) {
  std::ofstream(dir_ / "ok.json") << R"({"a": 1})";
  EXPECT_EQ(read(dir_ / "ok.json"), rt::JsonFile::Ok);
  EXPECT_EQ(value_, Json({{"a", 1}}));
  EXPECT_EQ(read(dir_ / "absent.json"), rt::JsonFile::Missing);
  // Here a regular file stands where a folder is needed. That counts as Missing, not as Damaged.
  EXPECT_EQ(read(dir_ / "ok.json" / "below"), rt::JsonFile::Missing);

  // A FIFO once hung the reader, and a link to /dev/zero read without end.
  ASSERT_EQ(::mkfifo((dir_ / "fifo.json").c_str(), 0600), 0);
  fs::create_symlink("/dev/zero", dir_ / "zero.json");
  fs::create_directory(dir_ / "folder.json");
  for (const char* name : {"fifo.json", "zero.json", "folder.json"}) {
    EXPECT_EQ(read(dir_ / name), rt::JsonFile::Damaged) << name;
    EXPECT_EQ(why_, "not a regular file") << name;
  }
  // The left side of the comma creates the empty file that resize_file needs, and the right side
  // is the path it gets. Growing the file to one byte past the limit avoids writing 16 MB.
  fs::resize_file((std::ofstream(dir_ / "large.json"), dir_ / "large.json"), rt::kJsonMaxFileBytes + 1);
  EXPECT_EQ(read(dir_ / "large.json"), rt::JsonFile::Damaged);
  EXPECT_EQ(why_, "larger than 16777216 bytes");
  std::ofstream(dir_ / "deep.json") << nested(300);
  EXPECT_EQ(read(dir_ / "deep.json"), rt::JsonFile::Damaged);
  EXPECT_EQ(why_.rfind("nested deeper than 256", 0), 0u) << why_;
  // value_ is shared by the reads of this test and held {"a": 1} after the first one, so null
  // shows that a refused file leaves no earlier value behind.
  EXPECT_TRUE(value_.is_null());
}

}  // namespace
