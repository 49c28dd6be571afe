// The driver's throwaway data folder: made at start, named on standard error, removed at the end.
#include "scratch_data_dir.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "rt/record.hpp"

ScratchDataDir::~ScratchDataDir() {
  // The path is set only by a successful open(), so a run with its own --data-dir deletes nothing
  // here.
  if (path_.empty()) return;
  std::error_code ec;
  // The error_code overload reports a failure instead of throwing, since an exception leaving a
  // destructor would end the program.
  std::filesystem::remove_all(path_, ec);
  if (ec) std::cerr << "eighteen-rooms: could not remove the data folder " << path_ << ": " << ec.message() << "\n";
}

bool ScratchDataDir::open() {
  std::error_code ec;
  std::filesystem::path base = std::filesystem::temp_directory_path(ec);
  std::string name = ((ec ? "/tmp" : base.string()) + "/eighteen-rooms-XXXXXX");
  // mkdtemp replaces the six X characters in place, so it needs the string's own writable buffer,
  // and `name` holds the real path afterwards.
  if (!mkdtemp(name.data())) {
    std::cerr << "eighteen-rooms: cannot make a data folder " << name << ": " << std::strerror(errno) << "\n";
    return false;
  }
  path_ = name;
  rt::setDataDir(path_);
  std::cerr << "eighteen-rooms: no --data-dir: this script plays in the fresh data folder " << path_
            << ", removed at the end\n";
  return true;
}
