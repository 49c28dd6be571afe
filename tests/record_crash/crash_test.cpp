// Crash safety of the record: a save killed (SIGKILL) at a random moment leaves a record that reads
// back as the progress before that save or after it, and the game's next start reads it without a notice.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <thread>

#include "progress.hpp"
#include "rt/app.hpp"
#include "rt/record.hpp"

namespace {

namespace fs = std::filesystem;
constexpr int kTrials = 120;
constexpr int kGameEvery = 10;  // every tenth trial is read by the game itself
constexpr int kLatestKillMicros = 100000;

int trials() {
  const char* v = std::getenv("ER_CRASH_TRIALS");
  return v && std::atoi(v) > 0 ? std::atoi(v) : kTrials;
}

std::string slurp(const std::string& path) {
  std::ostringstream s;
  s << std::ifstream(path).rdbuf();
  return s.str();
}

struct Kill {
  long long lastSaved = 0;  // the last save the saver reported as on disk (0: none)
  bool midSave = false;     // the temporary file was there: the kill fell inside a save
};

// Starts the saver, kills it after `micros`, and reads what it reported before it died.
Kill killSaverAfter(const std::string& dir, int micros) {
  int out[2];
  EXPECT_EQ(::pipe(out), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::execl(SAVER, SAVER, dir.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  std::this_thread::sleep_for(std::chrono::microseconds(micros));
  ::kill(pid, SIGKILL);
  int status = 0;
  ::waitpid(pid, &status, 0);
  Kill k;
  k.midSave = fs::exists(dir + "/" + rt::Application::instance().id() + ".json.tmp");
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = ::read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
  ::close(out[0]);
  std::istringstream lines(text);
  for (long long n; lines >> n;) k.lastSaved = n;
  return k;
}

// The progress a record holds, as the number of the save that wrote it (-1 for a mix of saves).
long long saveNumberOf(const rt::Json& data) {
  const rt::Json* tips = data.contains("tipsNum") ? &data["tipsNum"] : nullptr;
  if (!tips || !tips->is_number_integer()) return -1;
  const long long n = tips->get<long long>();
  return data == progressOf(n) ? n : -1;
}

// The record as the next start of the runtime opens it: no notice, nothing set aside.
long long readAsRecord(const std::string& dir) {
  rt::setDataDir(dir);
  testing::internal::CaptureStderr();
  auto record = rt::LocalRecord::open(rt::Application::instance().id());
  const std::string notice = testing::internal::GetCapturedStderr();
  EXPECT_EQ(notice, "");
  EXPECT_EQ(record->setAside(), "");
  const long long n = saveNumberOf(record->data());
  // A temporary file left by the kill does not stand in the way of the next save.
  record->set("tipsNum", n + 1);
  EXPECT_TRUE(record->flush());
  EXPECT_FALSE(fs::exists(record->path() + ".tmp"));
  return n;
}

// The record as the game's next start reads it: its hints on the title screen, and no notice.
long long readAsGame(const std::string& dir) {
  std::ofstream(dir + "/start.drive") << "until screen == \"title\" 400\nprint record.tipsNum\n";
  const std::string cmd = std::string(GAME) + " --drive " + dir + "/start.drive --data-dir " + dir + "/data > " +
                          dir + "/out.txt 2> " + dir + "/err.txt";
  EXPECT_EQ(std::system(cmd.c_str()), 0) << slurp(dir + "/out.txt");
  std::istringstream err(slurp(dir + "/err.txt"));
  for (std::string line; std::getline(err, line);)
    EXPECT_FALSE(line.rfind("eighteen-rooms:", 0) == 0 && line.find("record") != std::string::npos) << line;
  const std::string out = slurp(dir + "/out.txt");
  const size_t at = out.find("ok ", out.find("ok\n"));
  return at == std::string::npos ? -1 : std::atoll(out.c_str() + at + 3);
}

TEST(RecordCrash, ASaveKilledAnywhereLeavesTheOldOrTheNewProgress) {
  std::mt19937 rng(20240611);
  const fs::path base = fs::path(testing::TempDir()) / "record_crash";
  int midSave = 0, beforeFirst = 0;
  for (int t = 0; t < trials(); ++t) {
    const std::string dir = (base / ("trial-" + std::to_string(t))).string(), data = dir + "/data";
    fs::remove_all(dir);
    fs::create_directories(data);
    rt::setDataDir(data);
    ASSERT_TRUE(rt::LocalRecord::seed(rt::Application::instance().id(), progressOf(0)));
    const Kill k = killSaverAfter(data, static_cast<int>(rng() % kLatestKillMicros));
    midSave += k.midSave, beforeFirst += k.lastSaved == 0;
    const long long n = t % kGameEvery == 0 ? readAsGame(dir) : readAsRecord(data);
    EXPECT_TRUE(n == k.lastSaved || n == k.lastSaved + 1)
        << "trial " << t << ": the record holds save " << n << " after save " << k.lastSaved << " was reported";
    fs::remove_all(dir);
  }
  std::cout << trials() << " kills: " << midSave << " inside a save, " << beforeFirst
            << " before the first save was done\n";
}

}  // namespace
