// A fresh data folder for a test script that names none, so a script never touches the player's save.
#pragma once
#include <string>

class ScratchDataDir {
 public:
  ScratchDataDir() = default;
  ScratchDataDir(const ScratchDataDir&) = delete;
  ScratchDataDir& operator=(const ScratchDataDir&) = delete;
  /// Removes the folder with everything the game wrote into it.
  ~ScratchDataDir();

  /// Makes `eighteen-rooms-XXXXXX` under the temporary folder ($TMPDIR, else /tmp), names it on standard
  /// error and makes it the data folder; false with a message when it cannot be made.
  bool open();

 private:
  std::string path_;
};
