// The progress the crash-safety test saves: save N writes progressOf(N), so a record read back names
// the save it came from, and a mix of two saves shows as a record equal to neither.
#pragma once
#include <string>

#include "rt/art.hpp"

inline rt::Json progressOf(long long n) {
  return {{"complete_number", n % 19}, {"maxLevel", n % 18 + 1}, {"tipsNum", n},
          {"sound_mute", n % 2 == 0},  {"evaluate", n % 3 == 0},
          // Saves of many sizes, some large enough to take several writes.
          {"note", std::string(static_cast<size_t>(n * 7919 % 300000), static_cast<char>('a' + n % 26))}};
}
