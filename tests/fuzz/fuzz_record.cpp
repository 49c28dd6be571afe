// libFuzzer target: the save record's reader, on whatever bytes stand in the record's place, and its write
// back: a start never crashes, and what a flush wrote the next start reads back unchanged.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "quiet.hpp"
#include "rt/record.hpp"

namespace {
std::string dir;
}

// A folder in memory where there is one: every flush syncs, and a disk would make each run slow.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::silenceNotices();
  std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  std::string tmpl = base + "/er-fuzz-record-XXXXXX";
  dir = ::mkdtemp(tmpl.data());
  rt::setDataDir(dir);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::ofstream(dir + "/fuzz.json", std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  auto record = rt::LocalRecord::open("fuzz");
  record->storedValue("tipsNum");
  record->set("tipsNum", 1);
  const bool saved = record->flush();
  const rt::Json written = record->data();
  record.reset();
  auto again = rt::LocalRecord::open("fuzz");
  if (saved && (!again->setAside().empty() || again->data() != written)) std::abort();
  return 0;
}
