// File helpers of the local record: POSIX calls, so every step's failure can be seen and reported.
#include "files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>

namespace rt::files {
namespace {

std::string errnoText(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

std::string parentOf(const std::string& path) {
  auto parent = std::filesystem::path(path).parent_path().string();
  return parent.empty() ? "." : parent;
}

bool writeAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// The temporary file, written and on disk; false leaves a half-written one for the caller to remove.
bool writeTemporary(const std::string& tmp, const std::string& bytes, std::string& why) {
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return why = errnoText("cannot create the temporary file"), false;
  bool ok = writeAll(fd, bytes);
  if (!ok) why = errnoText("cannot write the temporary file");
  if (ok && ::fsync(fd) != 0) ok = false, why = errnoText("cannot sync the temporary file");
  if (::close(fd) != 0 && ok) ok = false, why = errnoText("cannot close the temporary file");
  return ok;
}

// A rename is only durable once the folder holding the new name is synced.
bool syncFolder(const std::string& dir, std::string& why) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return why = errnoText("cannot open the folder to sync it"), false;
  bool ok = ::fsync(fd) == 0;
  if (!ok) why = errnoText("cannot sync the folder");
  ::close(fd);
  return ok;
}

bool exists(const std::string& path) {
  struct stat st;
  return ::lstat(path.c_str(), &st) == 0;
}

// 0 moved, EEXIST taken, another errno failed. Falls back to check-then-rename where the file
// system has no no-replace rename.
int renameNoReplace(const std::string& from, const std::string& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (exists(to)) return EEXIST;
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

// The file behind `fd`, when it is a regular one of at most `most` bytes.
Read readOpened(int fd, std::size_t most, std::string& out, std::string& why) {
  struct stat st;
  if (::fstat(fd, &st) != 0) return why = errnoText("cannot read it"), Read::Failed;
  if (!S_ISREG(st.st_mode)) return why = "not a regular file", Read::Refused;
  auto tooLarge = [&] { return why = "larger than " + std::to_string(most) + " bytes", Read::Refused; };
  if (static_cast<unsigned long long>(st.st_size) > most) return tooLarge();
  char buf[8192];
  while (true) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n == 0) return Read::Ok;
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return why = errnoText("cannot read it"), Read::Failed;
    out.append(buf, static_cast<size_t>(n));
    if (out.size() > most) return out.clear(), tooLarge();  // it grew while being read
  }
}

}  // namespace

// Checked by name first, so nothing but a regular file is ever opened, then again on what was opened.
Read readWhole(const std::string& path, std::size_t most, std::string& out, std::string& why) {
  out.clear();
  struct stat st;
  bool known = ::stat(path.c_str(), &st) == 0;
  // A missing folder on the way means there is no file either.
  if (!known && (errno == ENOENT || errno == ENOTDIR)) return Read::Missing;
  if (known && !S_ISREG(st.st_mode)) return why = "not a regular file", Read::Refused;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0 && (errno == ENOENT || errno == ENOTDIR)) return Read::Missing;
  if (fd < 0) return why = errnoText("cannot open it"), Read::Failed;
  Read got = readOpened(fd, most, out, why);
  ::close(fd);
  return got;
}

bool makeDirs(const std::string& dir, std::string& why) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (!ec && std::filesystem::is_directory(dir, ec)) return true;
  why = "cannot make the folder " + dir + (ec ? ": " + ec.message() : ": not a folder");
  return false;
}

bool replaceAtomically(const std::string& path, const std::string& bytes, bool failCommit,
                       std::string& why) {
  const std::string tmp = path + ".tmp";
  bool ok = writeTemporary(tmp, bytes, why);
  if (ok && failCommit) ok = false, why = "the flush fault is switched on";
  if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) ok = false, why = errnoText("cannot rename");
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  return syncFolder(parentOf(path), why);
}

std::string moveAside(const std::string& path, std::string& why) {
  const std::string base = path + ".damaged-" + utcStamp();
  for (int n = 0; n < 10000; ++n) {
    std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
    int err = renameNoReplace(path, candidate);
    if (err == 0) return candidate;
    if (err != EEXIST) {
      why = std::string("cannot move it aside: ") + std::strerror(err);
      return "";
    }
  }
  why = "cannot move it aside: every name is taken";
  return "";
}

std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  ::gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%S", &tm);
  return buf;
}

}  // namespace rt::files
