// Rules of the press sequence.
#include "rooms/engine/PressSequence.hpp"

#include "rooms/engine/names.hpp"

void pressSequencePushSet(std::vector<std::string>& input, bool& open, const std::string& symbol, size_t keep) {
  open = true;
  // With keep = 3, pushing d onto a, b, c makes four entries, and the loop drops a to leave b, c,
  // d.
  input.push_back(symbol);
  while (input.size() > keep) input.erase(input.begin());
}

SequenceResult pressSequenceEndCheck(const std::vector<std::string>& input, bool& open,
                                     const std::vector<std::string>& answer) {
  if (!open) return SequenceResult::Pending;
  open = false;
  // The input stays as it is after either verdict.
  return sameJoined(input, answer) ? SequenceResult::Right : SequenceResult::Wrong;
}
