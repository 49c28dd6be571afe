// The readers report bad input on standard error, once per input: a fuzz run would write gigabytes of it.
#pragma once
#include <iostream>
#include <streambuf>

namespace fuzz {

inline void silenceNotices() {
  static struct : std::streambuf {
    int overflow(int c) override { return c; }
  } nothing;
  std::cerr.rdbuf(&nothing);
}

}  // namespace fuzz
