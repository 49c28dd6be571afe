// Keeps standard output for the driver's result lines alone: anything else written there goes to stderr.
#pragma once
#include <unistd.h>

#include <cstdio>
#include <ext/stdio_filebuf.h>
#include <iostream>
#include <optional>

/// Moves the real standard output to a stream of its own and points file descriptor 1 (printf, std::cout)
/// at standard error, so a stray print in game code can never break the line protocol.
class DriverOutput {
 public:
  DriverOutput() {
    std::cout.flush();
    std::fflush(stdout);
    fd_ = dup(STDOUT_FILENO);
    if (fd_ < 0) return;  // no spare descriptor: keep plain standard output
    buf_.emplace(fd_, std::ios::out);
    stream_.rdbuf(&*buf_);
    dup2(STDERR_FILENO, STDOUT_FILENO);
  }
  ~DriverOutput() { stream_.flush(); }
  DriverOutput(const DriverOutput&) = delete;
  DriverOutput& operator=(const DriverOutput&) = delete;
  std::ostream& stream() { return stream_; }

 private:
  int fd_ = -1;
  std::optional<__gnu_cxx::stdio_filebuf<char>> buf_;
  std::ostream stream_{std::cout.rdbuf()};
};
