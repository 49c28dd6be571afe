// Reading the save record's keys with their defaults and ranges.
#include "shell/SaveRecord.hpp"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {
// Number to int, dropping the fraction, with the range clamped before the conversion.
int clampTrunc(double d, int lo, int hi) {
  // Infinity and NaN both give the lower bound, so even positive infinity does not read as hi.
  if (!std::isfinite(d)) return lo;
  return static_cast<int>(std::trunc(std::clamp(d, double(lo), double(hi))));
}

bool isWholeInRange(const rt::Json& v, int lo, int hi) {
  if (!v.is_number()) return false;
  double d = v.get<double>();
  // 4.0 counts as whole and 4.5 does not. NaN fails the first comparison and infinity fails the
  // range.
  return d == std::trunc(d) && d >= lo && d <= hi;
}
}  // namespace

int SaveRecord::completeNumber(const rt::Json* v) {
  if (!v || !v->is_number()) return 0;
  return clampTrunc(v->get<double>(), 0, ROOMS_MAX);
}

int SaveRecord::maxLevel(const rt::Json* v) {
  // The lowest level is 1, while completeNumber starts from 0 for no room cleared.
  if (!v || !v->is_number()) return 1;
  return clampTrunc(v->get<double>(), 1, ROOMS_MAX);
}

// Accepts fractions and numbers above TIPS_MAX, which tipsNum then trims; tipsInRange is the
// strict test.
bool SaveRecord::tipsValid(const rt::Json* v) { return v && v->is_number() && v->get<double>() >= 0; }

int SaveRecord::tipsNum(const rt::Json* v) {
  return tipsValid(v) ? clampTrunc(v->get<double>(), 0, TIPS_MAX) : TIPS_DEFAULT;
}

bool SaveRecord::tipsInRange(const rt::Json* v) { return v && isWholeInRange(*v, 0, TIPS_MAX); }

int SaveRecord::tipsAdded(const rt::Json* v, int n) {
  // An unusable value counts as 0 here, not as TIPS_DEFAULT. The sum is taken in long long so that
  // a large n cannot overflow, and a negative n stops at 0: 2 held with n = -5 gives 0.
  long long held = tipsValid(v) ? tipsNum(v) : 0;
  return static_cast<int>(std::clamp(held + n, 0LL, static_cast<long long>(TIPS_MAX)));
}

// Only a real boolean counts, so a stored 1 or "true" reads as false.
bool SaveRecord::isTrue(const rt::Json* v) { return v && v->is_boolean() && v->get<bool>(); }

std::vector<std::string> SaveRecord::damagedKeys(const rt::LocalRecord& r) {
  std::vector<std::string> out;
  auto note = [&](const char* key, bool ok) {
    // An absent key is not reported, since a fresh record simply has none yet.
    if (const rt::Json* v = r.get(key); v && !ok) out.push_back(std::string(key) + " (" + v->dump() + ")");
  };
  note(COMPLETE_NUMBER, r.get(COMPLETE_NUMBER) && isWholeInRange(*r.get(COMPLETE_NUMBER), 0, ROOMS_MAX));
  // 0 is the record's own "not set yet", so only other values are damage.
  const rt::Json* ml = r.get(MAX_LEVEL);
  note(MAX_LEVEL, ml && (isWholeInRange(*ml, 1, ROOMS_MAX) || (ml->is_number() && ml->get<double>() == 0)));
  note(TIPS_NUM, tipsInRange(r.get(TIPS_NUM)));
  note(SOUND_MUTE, r.get(SOUND_MUTE) && r.get(SOUND_MUTE)->is_boolean());
  note(EVALUATE, r.get(EVALUATE) && r.get(EVALUATE)->is_boolean());
  return out;
}

// The whole string has to be a number, with blanks allowed around it: " 12 " gives 12, "3.9" gives
// 3, and "12abc" gives 0. Other kinds of value give 0, and finite numbers beyond the int range
// stop at its ends.
int intFromValue(const rt::Json& v) {
  if (v.is_number()) return clampTrunc(v.get<double>(), INT_MIN, INT_MAX);
  if (!v.is_string()) return 0;
  const std::string& s = v.get_ref<const std::string&>();
  const char* begin = s.c_str();
  char* end = nullptr;
  double d = std::strtod(begin, &end);
  if (end == begin) return 0;
  while (*end == ' ' || *end == '\t' || *end == '\n' || *end == '\r') ++end;
  // strtod also reads "inf" and "nan"; neither is a number here.
  if (*end != '\0' || !std::isfinite(d)) return 0;
  return clampTrunc(d, INT_MIN, INT_MAX);
}
