// The press sequence: a sequence lock fed with a symbol at each press and judged once, at the release or
// roll-out that ends that press, over a sliding window. The view keeps the input and the open-press flag.
#pragma once
#include <string>
#include <vector>

#include "rooms/engine/locks.hpp"

/// The press: marks a press open and slides `symbol` into `input`, keeping its last `keep` entries.
void pressSequencePushSet(std::vector<std::string>& input, bool& open, const std::string& symbol, size_t keep);

/// The end of a press (release or roll-out): Pending when no press is open, so a press followed by both a
/// roll-out and a release is judged once; otherwise closes it and compares the input with the answer.
SequenceResult pressSequenceEndCheck(const std::vector<std::string>& input, bool& open,
                                     const std::vector<std::string>& answer);
