// Rules of the release-count lock.
#include "rooms/engine/ReleaseCountLock.hpp"

#include "rooms/engine/names.hpp"

void releaseCountPushSet(std::vector<int>& input, bool& open, int n) {
  open = true;
  input.push_back(n);
}

SequenceResult releaseCountEndCheck(const std::vector<int>& input, bool& open, const std::vector<int>& answer) {
  if (!open) return SequenceResult::Pending;
  open = false;
  // With an answer of four entries, the first three presses end here as Pending. The press is
  // already closed, so its second end event is not judged.
  if (input.size() < answer.size()) return SequenceResult::Pending;
  return sameJoined(input, answer) ? SequenceResult::Right : SequenceResult::Wrong;
}
