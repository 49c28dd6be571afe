// The save record's keys, their defaults and ranges: every read goes through here, so a damaged or
// edited record gives safe values instead of reaching room entry.
#pragma once
#include <string>
#include <vector>

#include "rt/record.hpp"

struct SaveRecord {
  static constexpr const char* COMPLETE_NUMBER = "complete_number";
  static constexpr const char* MAX_LEVEL = "maxLevel";
  static constexpr const char* SOUND_MUTE = "sound_mute";
  static constexpr const char* TIPS_NUM = "tipsNum";
  static constexpr const char* EVALUATE = "evaluate";
  static constexpr int ROOMS_MAX = 18;
  static constexpr int TIPS_DEFAULT = 2;
  static constexpr int TIPS_MAX = 999999;

  /// `complete_number` as 0..18: absent or not a number gives 0, fractions are dropped, the rest clamped.
  static int completeNumber(const rt::Json* v);
  /// `maxLevel` as 1..18: absent, 0 or not a number gives 1, fractions are dropped, the rest clamped.
  static int maxLevel(const rt::Json* v);
  /// `tipsNum` held as 0..999999: a number of at least 0 (fraction dropped, clamped), else the default 2.
  static int tipsNum(const rt::Json* v);
  /// A number of at least 0: anything else is replaced by the default at start-up.
  static bool tipsValid(const rt::Json* v);
  /// A whole number within 0..999999: anything else is clamped at start-up.
  static bool tipsInRange(const rt::Json* v);
  /// The hints held after adding `n` (negative to spend), kept within 0..999999, so a reward never wraps;
  /// a value that is no number counts as none held.
  static int tipsAdded(const rt::Json* v, int n);
  /// True only for the Boolean true: a damaged flag reads as its default, false.
  static bool isTrue(const rt::Json* v);

  /// The keys that hold a value of the wrong kind or out of range, as "key (value)" descriptions.
  static std::vector<std::string> damagedKeys(const rt::LocalRecord& r);
};

/// A value read as an integer the way the game reads texts: "2" and 2 give 2, "1.9" gives 1, and
/// anything that is not a number (null, "abc", "") gives 0.
int intFromValue(const rt::Json& v);
