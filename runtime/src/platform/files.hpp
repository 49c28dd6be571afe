// File helpers of the local record: whole-file read, atomic replace, and setting a damaged file aside.
#pragma once
#include <cstddef>
#include <string>

namespace rt::files {

// Failed: it exists but cannot be opened or read. Refused: not a regular file, or larger than allowed.
enum class Read { Ok, Missing, Failed, Refused };

/// Reads the whole file when it is a regular one of at most `most` bytes; `why` says what went wrong when
/// the result is Failed or Refused. Opening never waits (a FIFO), and nothing but a regular file is read.
Read readWhole(const std::string& path, std::size_t most, std::string& out, std::string& why);
/// Creates the folder and its parents; false (with `why`) when it cannot.
bool makeDirs(const std::string& dir, std::string& why);
/// Writes `<path>.tmp`, fsyncs it, renames it over `path` and fsyncs the folder. With `failCommit` the
/// write stops before the rename, so the old file stays as it was. Never leaves the temporary behind.
bool replaceAtomically(const std::string& path, const std::string& bytes, bool failCommit,
                       std::string& why);
/// Moves `path` to `<path>.damaged-<UTC stamp>` (adding -1, -2... rather than overwrite anything);
/// the new path, or "" with `why`.
std::string moveAside(const std::string& path, std::string& why);
/// The current UTC time as yyyymmddThhmmss.
std::string utcStamp();

}  // namespace rt::files
