// The local record: where it lives, its atomic flush, damaged files set aside, name sanitising, seeding.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>

#include "rt/record.hpp"

namespace fs = std::filesystem;
using rt::Json;
using rt::LocalRecord;

namespace {

// A file that cannot be opened gives "", the same as an empty one, so tests that care about
// existence check it separately.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The temporary stream closes at the end of the statement, so the bytes can be read back on the
// next line. The folder must exist already, and a failed write goes unreported.
void writeFile(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

// Comparing the whole set catches leftovers as well as absent files. A folder that does not exist
// makes the iterator throw.
std::set<std::string> namesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
  return names;
}

// Counts line ends, so a notice without a closing newline counts as 0.
int lines(const std::string& s) { return static_cast<int>(std::count(s.begin(), s.end(), '\n')); }

// A fresh data folder per test: <tmp>/data; the fault switch and the folder are reset afterwards.
class RecordTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/er-record-XXXXXX";
    root_ = ::mkdtemp(tmpl);
    // The folder is named here but not created. Tests that place a file in it before opening a
    // record must create it themselves.
    dir_ = root_ / "data";
    rt::setDataDir(dir_.string());
  }
  // Runs after a failed ASSERT too. Both settings are process-wide and would otherwise carry over
  // into the next test.
  void TearDown() override {
    LocalRecord::setFlushFault(false);
    rt::setDataDir("");
    fs::remove_all(root_);
  }
  fs::path root_, dir_;
};

TEST_F(RecordTest, FlushWritesTheWholeRecordThatAFreshOpenReadsBack) {
  {
    // The handle lives in its own block: once it is gone, the second open has to read the file and
    // cannot share this instance.
    auto r = LocalRecord::open("game");
    EXPECT_TRUE(r->data().empty());
    r->set("tipsNum", 2);
    r->set("evaluate", false);
    r->set("drop", "me");
    r->erase("drop");
    ASSERT_TRUE(r->flush());  // makes the missing folder too
    EXPECT_EQ(r->path(), (dir_ / "game.json").string());
  }
  auto again = LocalRecord::open("game");
  EXPECT_EQ(again->data(), Json({{"tipsNum", 2}, {"evaluate", false}}));
  EXPECT_EQ(again->get("drop"), nullptr);
  EXPECT_EQ(namesIn(dir_), std::set<std::string>{"game.json"});
}

TEST_F(RecordTest, OpenWhileHeldSharesOneInstance) {
  auto a = LocalRecord::open("game");
  a->set("complete_number", 3);
  auto b = LocalRecord::open("game");
  // Both opens give the same handle, so the value set through `a` shows through `b` without a
  // flush.
  EXPECT_EQ(a, b);
  EXPECT_EQ(*b->get("complete_number"), 3);
}

TEST_F(RecordTest, FaultedFlushFailsAndLeavesTheOldFileByteForByte) {
  auto r = LocalRecord::open("game");
  r->set("tipsNum", 2);
  ASSERT_TRUE(r->flush());
  const std::string before = readFile(r->path());

  LocalRecord::setFlushFault(true);
  // Memory now differs from the file, so a flush that wrote in spite of the switch would show in
  // the byte comparison.
  r->set("tipsNum", 5);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(r->flush());
  auto other = LocalRecord::open("other");  // the switch is process-wide
  EXPECT_FALSE(other->flush());
  // One line for each of the two failed flushes; opening "other" adds none.
  EXPECT_EQ(lines(testing::internal::GetCapturedStderr()), 2);
  EXPECT_EQ(readFile(r->path()), before);
  EXPECT_EQ(namesIn(dir_), std::set<std::string>{"game.json"});  // no .tmp, no other.json
  EXPECT_EQ(*r->get("tipsNum"), 5);  // memory keeps the change for the next flush

  LocalRecord::setFlushFault(false);
  // No value is set again before this call: the 5 from the failed flush is still pending in memory
  // and reaches the file now.
  EXPECT_TRUE(r->flush());
  EXPECT_EQ(Json::parse(readFile(r->path()))["tipsNum"], 5);
}

TEST_F(RecordTest, FlushReportsAFolderThatCannotBeMade) {
  writeFile(root_ / "plain-file", "x");
  // The parent of the new data folder is a regular file, so the folder cannot be created, whatever
  // rights the user has.
  rt::setDataDir((root_ / "plain-file" / "data").string());
  testing::internal::CaptureStderr();
  auto r = LocalRecord::open("game");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // nothing stored yet, nothing damaged
  r->set("a", 1);
  testing::internal::CaptureStderr();
  EXPECT_FALSE(r->flush());
  EXPECT_FALSE(rt::ensureDataDir());
  std::string err = testing::internal::GetCapturedStderr();
  // flush and ensureDataDir both fail inside this capture, yet they give one line between them,
  // and it names the record's path.
  EXPECT_EQ(lines(err), 1) << err;
  EXPECT_NE(err.find(r->path()), std::string::npos) << err;
  EXPECT_EQ(readFile(root_ / "plain-file"), "x");
}

// A record nested 100,000 deep was once read, then overflowed the stack when written back, at every start.
TEST_F(RecordTest, DamagedFileIsKeptAsideWithOneNoticeAndTheRecordStartsEmpty) {
  // Besides broken text, the list holds valid JSON that is not an object, invalid UTF-8, an
  // embedded NUL and too much nesting. The string with the NUL needs an explicit length, as a
  // plain literal would end there. The last case is the smallest excess: 256 arrays inside one
  // object make 257 levels.
  const std::string cases[] = {"", "not json at all", "{\"tipsNum\": 3,", "[1, 2]", "\"text\"", "7",
                               "{\"a\": \"\xff\xfe\"}", std::string("{\"a\"\0:1}", 9),
                               "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}",
                               "{\"a\": " + std::string(256, '[') + std::string(256, ']') + "}"};
  for (const std::string& bytes : cases) {
    SCOPED_TRACE(testing::PrintToString(bytes));
    // Every case starts from an empty folder. The handle of the previous case ended with its pass,
    // so open reads the new file.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    writeFile(dir_ / "game.json", bytes);
    testing::internal::CaptureStderr();
    auto r = LocalRecord::open("game");
    std::string err = testing::internal::GetCapturedStderr();

    EXPECT_TRUE(r->data().empty());
    ASSERT_FALSE(r->setAside().empty());
    EXPECT_EQ(fs::path(r->setAside()).parent_path(), dir_);
    // Only the prefix is fixed; what follows it varies from run to run.
    EXPECT_EQ(fs::path(r->setAside()).filename().string().rfind("game.json.damaged-", 0), 0u);
    EXPECT_EQ(readFile(r->setAside()), bytes);
    EXPECT_FALSE(fs::exists(dir_ / "game.json"));
    EXPECT_EQ(lines(err), 1) << err;
    // The single line has to name both paths: where the record was and where its content is now.
    EXPECT_NE(err.find(r->path()), std::string::npos) << err;
    EXPECT_NE(err.find(r->setAside()), std::string::npos) << err;

    r->set("tipsNum", 2);  // the game saves again at once: the aside file stays untouched
    EXPECT_TRUE(r->flush());
    EXPECT_EQ(readFile(r->setAside()), bytes);
  }
}

TEST_F(RecordTest, FolderInTheRecordsPlaceIsMovedAsideWithItsContent) {
  fs::create_directories(dir_ / "game.json");
  writeFile(dir_ / "game.json" / "inside", "kept");
  testing::internal::CaptureStderr();
  auto r = LocalRecord::open("game");
  EXPECT_EQ(lines(testing::internal::GetCapturedStderr()), 1);
  // The folder is moved as a whole, so its file is found under the new name. That also frees
  // game.json for the flush below.
  EXPECT_EQ(readFile(fs::path(r->setAside()) / "inside"), "kept");
  r->set("a", 1);
  EXPECT_TRUE(r->flush());
}

// A FIFO in the record's place once hung the start, and a link to /dev/zero read without end.
TEST_F(RecordTest, WhatIsNotARegularFileOfAtMost16MBIsSetAsideUnread) {
  // Each entry pairs the reason expected in the notice with a function that puts the unsuitable
  // thing in the record's place. The large file is created empty and then stretched to one byte
  // past 16777216.
  const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
      {"not a regular file", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
      {"not a regular file", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
      {"larger than 16777216 bytes", [](const fs::path& p) { writeFile(p, ""), fs::resize_file(p, 16777217); }},
  };
  // Declared outside the loop because its last value is used after it. The large file must stay
  // the last case: each pass begins by deleting the folder, so only the final aside file is still
  // there to be measured.
  std::string aside;
  for (const auto& [why, make] : cases) {
    SCOPED_TRACE(why);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    make(dir_ / "game.json");
    testing::internal::CaptureStderr();
    auto r = LocalRecord::open("game");
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find(std::string("is damaged (") + why + ")"), std::string::npos) << err;
    EXPECT_TRUE(r->data().empty());
    ASSERT_FALSE(r->setAside().empty());
    aside = r->setAside();
    r->set("tipsNum", 2);
    EXPECT_TRUE(r->flush());
  }
  EXPECT_EQ(fs::file_size(aside), 16777217u) << "the large one is kept whole";
}

// A record that could not be opened was once renamed aside as damaged and progress restarted. The check
// runs in a child without the right to read it (as root: a child turned into another user).
TEST_F(RecordTest, ARecordThatCannotBeReadIsLeftWhereItIsAndNeverSavedOver) {
  fs::create_directories(dir_);
  const std::string stored = R"({"complete_number": 7})";
  writeFile(dir_ / "game.json", stored);
  fs::permissions(dir_ / "game.json", fs::perms::owner_write);
  // mkdtemp gives a folder only its owner can enter. With both folders open to all, a child
  // running as another user could rename or replace the record, so a file still in place is the
  // record's own doing.
  fs::permissions(root_, fs::perms::all);
  fs::permissions(dir_, fs::perms::all);
  // The body runs in a child process, and both its exit code and its stderr are matched. Code 3
  // means the change of user failed, 1 that the record was handled wrongly. A data size of 1 shows
  // that memory holds just the value set there.
  EXPECT_EXIT(
      {
        if (::geteuid() == 0 && ::setuid(65534) != 0) std::_Exit(3);
        auto r = LocalRecord::open("game");
        r->set("complete_number", 1);
        bool left = r->setAside().empty() && r->data().size() == 1 && !r->flush() && fs::exists(dir_ / "game.json");
        std::_Exit(left ? 0 : 1);
      },
      testing::ExitedWithCode(0), "cannot be read \\(cannot open it: Permission denied\\); it stays as it is");
  EXPECT_EQ(readFile(dir_ / "game.json"), stored);
  EXPECT_EQ(namesIn(dir_), std::set<std::string>{"game.json"});
}

TEST_F(RecordTest, AValueNestedTooDeepIsNotWrittenAndTheFileStays) {
  auto r = LocalRecord::open("game");
  r->set("tipsNum", 2);
  // A good file has to exist first, so that the refused flush has something to leave in place.
  ASSERT_TRUE(r->flush());
  Json deep = Json::array();
  // Moved at each step, as in the nesting helper of the JSON tests: copying would go through the
  // whole depth every time.
  for (int i = 0; i < 100000; ++i) deep = Json::array({std::move(deep)});
  r->set("deep", std::move(deep));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(r->flush());
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("a value is nested deeper than 256"), std::string::npos) << err;
  // The refusal covers the whole record: the old content stays, and nothing is written with only
  // the deep key left out.
  EXPECT_EQ(Json::parse(readFile(r->path())), Json({{"tipsNum", 2}}));
}

TEST_F(RecordTest, DamagedFileIsReportedOnlyOnce) {
  fs::create_directories(dir_);
  writeFile(dir_ / "game.json", "{oops");
  testing::internal::CaptureStderr();
  // Dropping the handle at once makes the next open look at the disk again. The damaged file has
  // been renamed by then, so that open finds no record, prints nothing and has an empty
  // setAside().
  LocalRecord::open("game").reset();
  auto again = LocalRecord::open("game");
  EXPECT_EQ(lines(testing::internal::GetCapturedStderr()), 1);
  EXPECT_TRUE(again->setAside().empty());
  EXPECT_EQ(namesIn(dir_).size(), 1u);  // only the aside file
}

TEST_F(RecordTest, SettingAsideNeverOverwritesAnEarlierAsideFile) {
  fs::create_directories(dir_);
  // The stamp has one-second resolution: occupy the names of the next few seconds.
  std::set<std::string> taken;
  auto now = std::chrono::system_clock::now();
  // Covers the current second and the two after it, so an open that falls in that span meets a
  // name already in use.
  for (int s = 0; s < 3; ++s) {
    std::time_t t = std::chrono::system_clock::to_time_t(now + std::chrono::seconds(s));
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%S", std::gmtime(&t));
    std::string name = std::string("game.json.damaged-") + stamp;
    // Each file contains its own name, so an overwritten or swapped file shows up in the last
    // check.
    writeFile(dir_ / name, "earlier " + name);
    taken.insert(name);
  }
  writeFile(dir_ / "game.json", "broken");
  testing::internal::CaptureStderr();
  auto r = LocalRecord::open("game");
  testing::internal::GetCapturedStderr();

  std::string aside = fs::path(r->setAside()).filename().string();
  EXPECT_EQ(taken.count(aside), 0u) << aside;
  EXPECT_EQ(readFile(r->setAside()), "broken");
  for (const std::string& name : taken) EXPECT_EQ(readFile(dir_ / name), "earlier " + name);
}

TEST_F(RecordTest, NamesAreSanitisedIntoTheDataFolder) {
  // Letters, digits, dot, underscore and hyphen stay, and every other byte becomes an underscore.
  // The two Chinese characters take three bytes each in UTF-8, hence six underscores. In
  // "../../escaped" the dots remain, but without slashes they are just part of a file name.
  const struct {
    std::string name, file;
  } cases[] = {
      {"com.eighteenrooms.escape", "com.eighteenrooms.escape.json"},
      {"../../escaped", ".._.._escaped.json"},
      {"/etc/passwd", "_etc_passwd.json"},
      {"a b\\c", "a_b_c.json"},
      {"存档", "______.json"},
      {"keep_-.09AZ", "keep_-.09AZ.json"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = LocalRecord::open(c.name);
    EXPECT_EQ(r->path(), (dir_ / c.file).string());
    r->set("k", 1);
    EXPECT_TRUE(r->flush());
    EXPECT_TRUE(fs::exists(dir_ / c.file));
  }
  EXPECT_EQ(namesIn(root_), std::set<std::string>{"data"});  // nothing landed outside the folder
}

TEST_F(RecordTest, SeedSetsKeysOverTheStoredRecordAndTheLiveInstance) {
  auto live = LocalRecord::open("game");
  live->set("complete_number", 4);
  live->set("tipsNum", 2);
  ASSERT_TRUE(live->flush());

  // Seeding merges: tipsNum goes from 2 to 0, evaluate is added and complete_number keeps its 4.
  // The handle opened earlier sees this without reopening, and the file has it without a flush by
  // the caller.
  EXPECT_TRUE(LocalRecord::seed("game", {{"tipsNum", 0}, {"evaluate", true}}));
  const Json expected = {{"complete_number", 4}, {"tipsNum", 0}, {"evaluate", true}};
  EXPECT_EQ(live->data(), expected);
  EXPECT_EQ(Json::parse(readFile(live->path())), expected);
}

TEST_F(RecordTest, SeedRefusesWhatIsNotAnObject) {
  ASSERT_TRUE(LocalRecord::seed("game", {{"tipsNum", 1}}));
  const std::string before = readFile(dir_ / "game.json");
  // An array, a number, null and a string: each is refused with one line, and the stored file
  // keeps its bytes.
  for (const Json& bad : {Json::array({1, 2}), Json(3), Json(nullptr), Json("x")}) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(LocalRecord::seed("game", bad));
    EXPECT_EQ(lines(testing::internal::GetCapturedStderr()), 1);
  }
  EXPECT_EQ(readFile(dir_ / "game.json"), before);
}

// XDG_DATA_HOME and HOME are set per case and restored, so the default folder can be checked.
TEST(DataDir, DefaultsFollowTheEnvironmentUnlessOverridden) {
  const char* oldXdg = std::getenv("XDG_DATA_HOME");
  const char* oldHome = std::getenv("HOME");
  // The values are copied because setenv may invalidate what getenv returned. The old pointers are
  // used afterwards only to tell a variable that was set from one that was not.
  const std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
  // Only an absolute XDG_DATA_HOME counts. Unset, empty and relative values all fall back to
  // .local/share under HOME.
  const struct {
    const char* xdg;  // null: unset
    std::string expected;
  } cases[] = {
      {"/x/share", "/x/share/eighteen-rooms"},
      {nullptr, "/home/p/.local/share/eighteen-rooms"},
      {"", "/home/p/.local/share/eighteen-rooms"},
      {"relative/share", "/home/p/.local/share/eighteen-rooms"},
  };
  rt::setDataDir("");
  ::setenv("HOME", "/home/p", 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
    c.xdg ? ::setenv("XDG_DATA_HOME", c.xdg, 1) : ::unsetenv("XDG_DATA_HOME");
    // The override is not touched between cases, so dataDir has to follow the environment as it is
    // at each call.
    EXPECT_EQ(rt::dataDir(), c.expected);
  }
  rt::setDataDir("/chosen");
  // A chosen folder is returned as given, with no application folder added to it.
  EXPECT_EQ(rt::dataDir(), "/chosen");
  rt::setDataDir("");
  // A variable that was unset before is unset again: leaving it as "" would be a different state.
  oldXdg ? ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1) : ::unsetenv("XDG_DATA_HOME");
  oldHome ? ::setenv("HOME", savedHome.c_str(), 1) : ::unsetenv("HOME");
}

}  // namespace
