// File helpers of the local record: whole-file read, atomic replace, and setting a damaged file aside.
#pragma once
#include <string>

namespace rt::files {

enum class Read { Ok, Missing, Failed };

/// Reads the whole file; `why` says what went wrong when the result is Failed.
Read readWhole(const std::string& path, std::string& out, std::string& why);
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
