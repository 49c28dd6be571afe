// Rules of the sequence and cycler locks.
#include "rooms/engine/locks.hpp"

#include "rooms/engine/names.hpp"

// Applies the locks' rules to lists and values the caller owns; both push functions change the
// input list in place.
bool slidingWindowPush(std::vector<std::string>& input, const std::string& symbol, size_t k,
                       const std::vector<std::string>& answer) {
  input.push_back(symbol);
  if (input.size() > k) input.erase(input.begin());
  return sameJoined(input, answer);
}

SequenceResult fixedCountPush(std::vector<int>& input, int n, const std::vector<int>& answer) {
  input.push_back(n);
  // An input that is not cleared after a full attempt grows past the answer and keeps giving
  // Wrong.
  if (input.size() < answer.size()) return SequenceResult::Pending;
  return sameJoined(input, answer) ? SequenceResult::Right : SequenceResult::Wrong;
}

int cyclerNext(CyclerForm form, int v, int max) {
  // This also keeps `% max` from dividing by zero.
  if (max <= 0) return v;
  // With max 3, a value of 3 goes to 0 in form A and to 1 in form B.
  return form == CyclerForm::A ? (v + 1) % (max + 1) : v % max + 1;
}

int cyclerFrame(CyclerForm form, int v) { return form == CyclerForm::A ? v + 1 : v; }
